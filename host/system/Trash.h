#pragma once
// The desktop's trash: what the library deletes with undo goes there, in the
// freedesktop layout that file managers and trash tools read: the file under
// files/ and a NAME.trashinfo under info/ with its original path and the
// deletion time. A file on the home file system goes to the home trash
// ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash); one on another file
// system to that file system's $topdir/.Trash/$uid (when the administrator
// made .Trash, sticky and no link) or $topdir/.Trash-$uid. Tests install a
// service of their own to make the trash fail.
#include <string>

namespace tamarin {

class TTrashService {
public:
    virtual ~TTrashService() = default;
    // Moves path (a file, link or folder) to the trash; false with the reason
    // in error when it cannot, the file then left where it was.
    virtual bool MoveToTrash(const std::string& path, std::string& error) = 0;
};

class TFreedesktopTrash : public TTrashService {
public:
    bool MoveToTrash(const std::string& path, std::string& error) override;
};

TTrashService& TrashService();
// Installs service (nullptr: back to the default); returns the previous one.
TTrashService* SetTrashService(TTrashService* service);

class TTrashServiceScope {
public:
    explicit TTrashServiceScope(TTrashService& s) : FPrevious(SetTrashService(&s)) {}
    ~TTrashServiceScope() { SetTrashService(FPrevious); }

private:
    TTrashService* FPrevious;
};

// A path as the trash's info files write it: every byte but unreserved
// characters and '/' percent-encoded.
std::string TrashInfoPath(const std::string& path);

}  // namespace tamarin
