// Form files: parse and read into a fresh root with every registered class
// available, write the tree back, and read and write that text again. A
// file is either refused with EReadError or gives a tree that writes the
// same text twice.
#include <memory>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/MaskEdit.h"

using namespace tamarin;

namespace {

// A masked edit's Text goes through its mask, and a mask with blank-looking
// literals (spaces) cannot tell them from empty positions in the value, so
// that one value may change once on its way through a file. It is cleared
// before writing; every other value must come back as it was.
void ClearMaskedTexts(TComponent& root) {
    if (auto* edit = dynamic_cast<TCustomMaskEdit*>(&root)) edit->SetText("");
    for (int i = 0; i < root.ComponentCount(); ++i)
        if (auto* edit = dynamic_cast<TCustomMaskEdit*>(root.Components(i))) edit->SetText("");
}

std::string ReadAndWrite(std::string_view text) {
    TFormReadOptions options;
    options.Resolver = AcceptAnyHandler();
    std::unique_ptr<TComponent> root(ReadComponentText(text, nullptr, options));
    ClearMaskedTexts(*root);
    return WriteComponentText(*root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Forms and controls need a window layer; the headless one stands
    // still in time, so timers and threads read from a file never fire.
    static THeadlessBackend backend;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string written;
    try {
        written = ReadAndWrite(fuzz::AsText(data, size));
    } catch (const EReadError&) {
        return 0;
    }
    std::string again;
    try {
        again = ReadAndWrite(written);
    } catch (const EReadError& e) {
        std::fprintf(stderr, "%s\n--- written text ---\n%s\n", e.what(), written.c_str());
        fuzz::Require(false, "the writer's text reads back");
    }
    fuzz::RequireSame(written, again, "read, write, read and write gives the same text");
    return 0;
}
