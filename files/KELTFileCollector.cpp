/*
 * Walks a folder tree and collects the files whose names match a mask. Execute normalises the
 * start folder and calls Scandirectory, which reads one folder completely, reports its matches in
 * sorted order and then calls itself for each subfolder. Matches gather in FLocated, which is
 * emptied at the start of a run, and the events fire while the walk is going on.
 */
#include "files/KELTFileCollector.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <vector>

#include "host/core/FileUtils.h"
#include "host/core/StrUtils.h"
#include "host/vcl/Application.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFileCollector) {
    using C = TKELFileCollector;
    published.event("OnDirectoryFound", &C::OnDirectoryFound);
    published.event("OnFileFound", &C::OnFileFound).Type("TOnFileFound");
    published.add("LocatedObjects", &C::LocatedObjects, &C::Setloc);
    published.add("InitialDirectory", &C::InitialDirectory, &C::SetInitialDirectory);
    published.add("FileMask", &C::FileMask, &C::SetFileMask);
}

namespace {

// Sorted without regard to case; names equal but for case in a fixed order.
void SortNames(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = AnsiCompareText(a, b);
        return c != 0 ? c < 0 : a < b;
    });
}

}  // namespace

TKELFileCollector::TKELFileCollector(TComponent* AOwner) : TKELExecComponent(AOwner) {}

bool TKELFileCollector::Execute() {
    // Scandirectory processes messages and calls handlers, so Execute can be entered again during
    // a run; such a call returns false and leaves the list alone.
    if (FRunning) return false;
    FRunning = true;
    FLocated.Clear();
    if (FInitialDirectory.empty()) FInitialDirectory = GetCurrentDir();
    // The inner delimiter keeps ExtractFileDir from cutting off the last folder: "/a/b" becomes
    // "/a/b/", then "/a/b", and ends as "/a/b/".
    FInitialDirectory = IncludeTrailingPathDelimiter(ExtractFileDir(IncludeTrailingPathDelimiter(FInitialDirectory)));
    bool found = false;
    try {
        // Relative to where the run starts, once.
        found = Scandirectory(IncludeTrailingPathDelimiter(ExpandFileName(FInitialDirectory)));
    } catch (...) {
        FRunning = false;
        throw;
    }
    FRunning = false;
    return found;
}

bool TKELFileCollector::Scandirectory(const std::string& dir) {
    bool found = false;
    Application->ProcessMessages();
    if (OnDirectoryFound) OnDirectoryFound(this);
    std::vector<std::string> folders, files;
    // To fnmatch "*.*" demands a dot, so it is widened to "*" to take in names without one. An
    // empty mask matches nothing.
    const std::string mask = FFileMask == "*.*" ? "*" : FFileMask;
    if (DIR* d = ::opendir(dir.c_str())) {
        const int dirFd = ::dirfd(d);
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            unsigned char type = e->d_type;
            // Some file systems do not report the type, so it is looked up without following
            // links; an entry that cannot be examined is skipped.
            if (type == DT_UNKNOWN) {
                struct stat st {};
                if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
            }
            if (type == DT_DIR) {
                folders.push_back(dir + name + "/");
                continue;
            }
            // A link counts as what it points to, but a linked folder is not entered.
            if (type == DT_LNK) {
                struct stat st {};
                if (::fstatat(dirFd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) continue;
            }
            if (!mask.empty() && ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0) files.push_back(dir + name);
        }
        ::closedir(d);
    }
    // By now the directory is closed, so a handler that throws leaves it closed and a deep tree
    // does not pile up open ones.
    SortNames(files);
    SortNames(folders);
    for (const std::string& file : files) {
        FLocated.Add(file);
        found = true;
        if (OnFileFound) OnFileFound(this, file);
    }
    for (const std::string& folder : folders) Scandirectory(folder);
    return found;
}

}  // namespace tamarin
