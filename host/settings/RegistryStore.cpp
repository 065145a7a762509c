/*
 * Keeps a registry tree in memory in step with its text file and writes back only the changes made
 * through it. Each change passes through Change, which applies it to FRoots and queues it in
 * FChanges. Lock compares the file's signature with the one last seen; when they differ, Load
 * rebuilds the tree and replays the queue. Flush replays the same queue on a fresh copy of the
 * file and then adopts that copy's tree.
 */
#include "host/settings/RegistryStore.h"

#include <cerrno>
#include <sys/stat.h>

#include <map>

#include "host/core/AtomicFile.h"
#include "host/core/Exceptions.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/RegistryDocument.h"
#include "host/settings/SettingsFile.h"

namespace tamarin::settings {

std::shared_ptr<TRegStore> TRegStore::ForFile(const std::string& path, void (*seed)(TRegStore&)) {
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<TRegStore>> stores;
    // Held through loading and seeding, so two threads asking for one path cannot build two
    // stores. The map has only weak pointers and keeps no store alive.
    std::lock_guard guard(registryMutex);
    std::erase_if(stores, [](const auto& entry) { return entry.second.expired(); });
    if (auto it = stores.find(path); it != stores.end()) return it->second.lock();
    std::shared_ptr<TRegStore> store(new TRegStore(path));
    store->Load();
    if (seed && !store->FSignature.exists) {
        seed(*store);
        try {
            store->Flush();
        } catch (const Exception&) {
            // Reading still works from memory; the next write retries and reports.
        }
    }
    stores[path] = store;
    return store;
}

TRegStore::TRegStore(std::string path) : FPath(std::move(path)) {}

TRegStore::~TRegStore() {
    try {
        Flush();
    } catch (const Exception&) {
        // Nobody is left to tell; every TRegistry flushes its own changes before.
    }
}

std::unique_lock<std::recursive_mutex> TRegStore::Lock() {
    std::unique_lock lock(FMutex);
    // A reload frees the old nodes, so a pointer from Find must not be kept past the next Lock.
    ReloadIfChanged();
    return lock;
}

TRegStore::TSignature TRegStore::CurrentSignature() const {
    TSignature sig;
    struct stat st {};
    // A file that stays missing gives the default signature each time, which compares equal and
    // causes no reload.
    if (::stat(FPath.c_str(), &st) != 0) return sig;
    sig.exists = true;
    sig.dev = std::uint64_t(st.st_dev);
    sig.ino = std::uint64_t(st.st_ino);
    sig.size = std::uint64_t(st.st_size);
    sig.sec = std::int64_t(st.st_mtim.tv_sec);
    sig.nsec = std::int64_t(st.st_mtim.tv_nsec);
    return sig;
}

void TRegStore::Load() {
    FRoots.clear();
    // Taken before the read: a write landing in between leaves the older signature here, so the
    // next Lock reads again.
    FSignature = CurrentSignature();
    if (FSignature.exists) {
        try {
            TRegDocument::ReadTree(ReadFileBytes(FPath), FRoots);
        } catch (const EFOpenError&) {
            // Read as empty; Flush refuses to write over it.
        }
    }
    for (const auto& change : FChanges) ApplyChange(FRoots, change);
}

void TRegStore::ReloadIfChanged() {
    if (CurrentSignature() != FSignature) Load();
}

TRegKeyNode* TRegStore::Find(const std::string& rootName, const TKeyPath& path) { return FindKey(FRoots, rootName, path); }

bool TRegStore::Change(TRegChange change) {
    auto root = FRoots.find(change.Root);
    const TRegKeyNode* node = root == FRoots.end() ? nullptr : root->second.get();
    // Existing keys lend their spelling to the path: with Software in the tree, software\New is
    // queued as Software\New. From the first missing key on, the caller's spelling stays.
    for (auto& part : change.Path) {
        node = node ? node->Child(part) : nullptr;
        if (!node) break;
        part = node->Name;
    }
    if (!ApplyChange(FRoots, change)) return false;
    FChanges.push_back(std::move(change));
    return true;
}

bool TRegStore::SetValue(const std::string& rootName, const TKeyPath& path, std::string_view name, const TRegValue& value) {
    return Change(TRegChange{TRegChange::SetValue, rootName, path, std::string(name), value});
}

bool TRegStore::DeleteValue(const std::string& rootName, const TKeyPath& path, std::string_view name) {
    return Change(TRegChange{TRegChange::DeleteValue, rootName, path, std::string(name), {}});
}

bool TRegStore::CreateKey(const std::string& rootName, const TKeyPath& path) {
    return Change(TRegChange{TRegChange::CreateKey, rootName, path, {}, {}});
}

bool TRegStore::DeleteKey(const std::string& rootName, const TKeyPath& path) {
    return Change(TRegChange{TRegChange::DeleteKey, rootName, path, {}, {}});
}

void TRegStore::Flush() {
    if (FChanges.empty()) return;
    auto fail = [&](const std::string& why) -> ERegistryException {
        return ERegistryException("Cannot write the registry file " + FPath + ": " + why);
    };
    try {
        auto slash = FPath.rfind('/');
        if (slash != std::string::npos && slash > 0) ForceFolder(FPath.substr(0, slash));
        // Resolved before locking, so writers that reach the file through different links meet at
        // one lock file.
        std::string target = ResolveSettingsLink(FPath);
        TSettingsFileLock lock(target);
        TRegRoots roots;
        TRegDocument document;
        struct stat st {};
        // Only ENOENT leaves the document empty; after any other stat failure the read is still
        // tried, and its failure stops the flush.
        if (::stat(target.c_str(), &st) == 0 || errno != ENOENT) {
            try {
                document = TRegDocument::Parse(ReadFileBytes(target), &roots);
            } catch (const EFOpenError&) {
                throw fail("it exists but cannot be read");
            }
        }
        for (const auto& change : FChanges) {
            document.Apply(change);
            ApplyChange(roots, change);
        }
        WriteFileAtomic(target, document.Serialize(), 0600);
        // Reached only once the write has succeeded; a throw before this leaves the tree and the
        // queue as they were.
        FRoots = std::move(roots);
        FSignature = CurrentSignature();
        FChanges.clear();
    } catch (const ERegistryException&) {
        throw;
    } catch (const Exception& e) {
        throw fail(e.Message());
    }
}

}  // namespace tamarin::settings
