// REGEDIT4 files: a user.reg of any bytes is loaded through TRegistry and
// every key and value is walked and read; a value is written and the file
// flushed. The parsed tree also goes through the writer: what the writer
// gives must parse to the same tree.
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/core/Exceptions.h"
#include "host/core/Strings.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/Registry.h"
#include "host/settings/RegistryDocument.h"

using namespace tamarin;

namespace {

void ReadEveryValue(TRegistry& reg) {
    TStringList names;
    reg.GetValueNames(names);
    for (int i = 0; i < names.Count(); ++i) {
        const std::string name = names[i];
        try {
            switch (reg.GetDataType(name)) {
                case rdString:
                case rdExpandString: reg.ReadString(name); break;
                case rdInteger: reg.ReadInteger(name); break;
                default: fuzz::Require(reg.ValueExists(name), "a listed value exists"); break;
            }
        } catch (const ERegistryException&) {
            // a typed value that is not the size its type needs
        }
    }
}

// Walks the tree below path ("\A\B"), reading every value on the way.
void Walk(TRegistry& reg, const std::string& path) {
    if (!reg.OpenKeyReadOnly(path.empty() ? "\\" : path)) return;
    ReadEveryValue(reg);
    TStringList keys;
    reg.GetKeyNames(keys);
    for (int i = 0; i < keys.Count(); ++i) Walk(reg, path + "\\" + keys[i]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    settings::ForceFolder(fuzz::UsePrivateConfigFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    std::ofstream(TRegistry::UserStoreFileName(), std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    {
        TRegistry reg;
        Walk(reg, "");
        reg.CloseKey();
        fuzz::Require(reg.OpenKey("\\Software\\Fuzz", true), "a key can be created");
        reg.WriteString("Written", "value");
        reg.CloseKey();  // flushes the whole tree to the file
        fuzz::Require(reg.OpenKeyReadOnly("\\Software\\Fuzz") && reg.ReadString("Written") == "value",
                      "a written value reads back");
    }

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
    return 0;
}
