#pragma once
// The file behind the registry: a tree of keys and values kept in one
// REGEDIT4 text file (see RegistryDocument.h), shared by every TRegistry of
// the process that uses the same file.
//
// Changes are made to the tree at once and remembered until Flush writes
// them. Flush takes the file's lock (NAME.lock beside it), reads the file
// afresh, applies the remembered changes to it, only those, and writes it
// back: what other programs wrote meanwhile stays, and so do the lines
// nobody changed. When another program changes the file, the tree is read
// again and the changes not yet written are applied on top.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/settings/RegistryTree.h"

namespace tamarin::settings {

class TRegStore {
public:
    // The one store of the process for that file. When seed is given and
    // the file does not exist, the seed fills the new store and is written.
    static std::shared_ptr<TRegStore> ForFile(const std::string& path, void (*seed)(TRegStore&) = nullptr);

    ~TRegStore();
    TRegStore(const TRegStore&) = delete;
    TRegStore& operator=(const TRegStore&) = delete;

    // Held around every use; reads the file again first when another
    // program changed it.
    std::unique_lock<std::recursive_mutex> Lock();

    const std::string& FileName() const { return FPath; }
    // For reading; nullptr when the key does not exist.
    TRegKeyNode* Find(const std::string& rootName, const TKeyPath& path);

    // Changes, each true when it changed something. SetValue creates the
    // keys it needs; DeleteKey takes the subkeys along and refuses the root.
    bool SetValue(const std::string& rootName, const TKeyPath& path, std::string_view name, const TRegValue& value);
    bool DeleteValue(const std::string& rootName, const TKeyPath& path, std::string_view name);
    bool CreateKey(const std::string& rootName, const TKeyPath& path);
    bool DeleteKey(const std::string& rootName, const TKeyPath& path);

    bool Dirty() const { return !FChanges.empty(); }
    // Writes the changes not yet written (see above); raises
    // ERegistryException when that fails (the changes stay, to be written
    // by the next flush). A file that exists but cannot be read is never
    // written over.
    void Flush();

private:
    explicit TRegStore(std::string path);
    void Load();
    void ReloadIfChanged();
    // Records the change when it changes the tree; names of existing keys
    // keep the case they have.
    bool Change(TRegChange change);
    struct TSignature {
        bool exists = false;
        std::uint64_t dev = 0, ino = 0, size = 0;
        std::int64_t sec = 0, nsec = 0;
        bool operator==(const TSignature&) const = default;
    };
    TSignature CurrentSignature() const;

    std::string FPath;
    std::recursive_mutex FMutex;
    TRegRoots FRoots;
    TSignature FSignature;
    std::vector<TRegChange> FChanges;  // not yet written, in the order made
};

}  // namespace tamarin::settings
