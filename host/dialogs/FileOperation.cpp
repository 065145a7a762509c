/*
 * Copies, moves, renames or deletes the items an SHFILEOPSTRUCTA describes. The entry point clears
 * the aborted flag and hands the struct to a run object that lives for one call. The run first
 * turns pFrom into full paths, expanding wildcards, so a missing source ends it before anything is
 * changed, and then branches on wFunc. Each branch asks its questions, reports progress per source
 * and stops at the first error, leaving items already handled as they are. Results are plain
 * numbers: 0, an errno value or ERROR_CANCELLED, and the last goes together with the aborted flag
 * in the caller's struct.
 */
#include "host/dialogs/FileOperation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <memory>
#include <optional>
#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host/core/FileUtils.h"
#include "host/dialogs/FileOperationProgress.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/system/Trash.h"
#include "host/vcl/Application.h"

namespace tamarin {

namespace {

// Splits a list closed by an empty name: "a\0b\0\0" gives "a" and "b". A null list gives no names,
// which the callers treat like an empty one.
std::vector<std::string> NameList(const char* list) {
    std::vector<std::string> out;
    if (!list) return out;
    // Bounded by the list's own double NUL.
    while (*list) {
        out.emplace_back(list);
        // The extra 1 steps over the NUL, so after "a" the pointer moves by 2 and stands on the
        // next name or on the closing NUL.
        list += out.back().size() + 1;
    }
    return out;
}

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

struct TStat {
    struct stat St {};
    bool Exists = false;
    bool IsDir() const { return Exists && S_ISDIR(St.st_mode); }
};

// Uses lstat, so a symbolic link is described as itself: a dangling link exists, and a link to a
// folder is not a folder here. Copying relies on this to keep links as links.
TStat StatOf(const std::string& path) {
    TStat s;
    s.Exists = ::lstat(path.c_str(), &s.St) == 0;
    return s;
}

// Every entry of dir whose name matches pattern, sorted.
std::vector<std::string> Expand(const std::string& dir, const std::string& pattern, bool filesOnly) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    // "*.*" must also match names without a dot, which fnmatch would not do, so it is turned into
    // "*".
    const std::string match = pattern == "*.*" ? "*" : pattern;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        // With no flags a leading dot is an ordinary character, so "*" also finds hidden names.
        // CopyItem needs that to copy a folder's whole content.
        if (::fnmatch(match.c_str(), name.c_str(), 0) != 0) continue;
        const std::string path = IncludeTrailingPathDelimiter(dir) + name;
        if (filesOnly && StatOf(path).IsDir()) continue;
        names.push_back(path);
    }
    ::closedir(d);
    // readdir gives no particular order; sorting makes the order of work the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Copies from the current offset of one descriptor to that of the other until the end of the
// source. On failure it returns false with errno telling why.
bool CopyBytes(int from, int to) {
    for (;;) {
        // Null offsets make the kernel advance both file positions. If it gives up part way, the
        // loop below therefore goes on at the right byte. Each call asks for at most 1 GiB and may
        // copy less, so only a result of 0 means the end.
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (n == 0) return true;
        if (n > 0) continue;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
        break;  // no kernel copy here: read and write
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the buffer: with n = 100 and 60 written, the next round
        // sends the remaining 40 from offset 60.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += w;
        }
    }
}

// Holds the state of one operation: the caller's struct, its flags, the progress window and the
// "Yes to all" answer. Not meant to be run twice, since that answer would carry over.
class TFileOperationRun {
public:
    explicit TFileOperationRun(SHFILEOPSTRUCTA& op) : FOp(op), FFlags(op.fFlags) {}

    int Run() {
        std::vector<std::string> sources;
        for (const std::string& given : NameList(FOp.pFrom)) {
            const std::string path = ExpandFileName(given);
            const std::string name = ExtractFileName(path);
            if (HasWildcard(name)) {
                // FOF_FILESONLY has a say only here; a folder named without a wildcard is still
                // taken.
                for (std::string& p : Expand(ExtractFileDir(path), name, FFlags & FOF_FILESONLY)) sources.push_back(p);
            } else if (!StatOf(path).Exists) {
                return Fail(ENOENT, "Cannot find \"" + given + "\".");
            } else {
                // Without its trailing delimiter the path ends in the item's own name, which
                // ExtractFileName must yield later when targets are built: "/a/b/" would give an
                // empty name.
                sources.push_back(ExcludeTrailingPathDelimiter(path));
            }
        }
        const std::vector<std::string> targets = NameList(FOp.pTo);
        if (sources.empty()) return 0;  // a pattern that matched nothing: nothing to do
        switch (FOp.wFunc) {
            case FO_COPY:
            case FO_MOVE:
                if (targets.empty()) return Fail(EINVAL, "No destination was given.");
                return Transfer(sources, ExcludeTrailingPathDelimiter(ExpandFileName(targets[0])), FOp.wFunc == FO_MOVE);
            case FO_RENAME:
                if (targets.empty() || sources.size() != 1) return Fail(EINVAL, "Only one item can be renamed at a time.");
                return Rename(sources[0], ExpandFileName(targets[0]));
            case FO_DELETE: return Delete(sources);
            default: return EINVAL;
        }
    }

private:
    bool Silent() const { return FFlags & FOF_SILENT; }
    bool Asks() const { return !(FFlags & FOF_NOCONFIRMATION); }

    // The caller's title counts only with FOF_SIMPLEPROGRESS and when it is not empty; otherwise
    // the fallback is shown.
    std::string Title(const char* fallback) const {
        return (FFlags & FOF_SIMPLEPROGRESS) && FOp.lpszProgressTitle && *FOp.lpszProgressTitle ? FOp.lpszProgressTitle
                                                                                                 : fallback;
    }

    // Shows the message unless the run is silent, and hands the code back so that callers can
    // return it directly.
    int Fail(int code, const std::string& text) {
        if (!Silent()) MessageDlg(text, mtError, {mbOK}, 0);
        return code;
    }

    // Every path that ends in ERROR_CANCELLED for the caller goes through here, so the code and
    // the aborted flag agree.
    int Cancelled() {
        FOp.fAnyOperationsAborted = TRUE;
        return ERROR_CANCELLED;
    }

    // total counts the sources, not the files inside them: a folder with 500 files is one step. In
    // a silent run FProgress stays null, and the code that uses it tests for that.
    void StartProgress(const char* title, int total) {
        if (Silent()) return;
        FProgress = std::make_unique<TFileOperationProgress>(Application, Title(title),
                                                             !(FFlags & FOF_SIMPLEPROGRESS), total);
    }
    // After each item: false once the user pressed Cancel.
    bool Step(const std::string& name, int done) {
        if (!FProgress) return true;
        FProgress->Report(ExtractFileName(name), done);
        return !FProgress->Cancelled();
    }

    // Yes, No or Cancel for replacing target; "Yes to all" answers the rest.
    int ConfirmReplace(const std::string& target) {
        // The order matters: FOF_NOCONFIRMATION replaces even in a silent run, while FOF_SILENT
        // alone answers No, so existing items are skipped without a question.
        if (!Asks() || FReplaceAll) return mrYes;
        if (Silent()) return mrNo;
        const int answer = MessageDlg("This folder already contains an item named \"" + ExtractFileName(target) +
                                          "\".\n\nWould you like to replace it?",
                                      mtConfirmation, {mbYes, mbYesToAll, mbNo, mbCancel}, 0);
        if (answer == mrYesToAll) {
            FReplaceAll = true;
            return mrYes;
        }
        // Any answer other than Yes or No, such as a box closed without a button, counts as
        // Cancel.
        return answer == mrYes || answer == mrNo ? answer : mrCancel;
    }

    // Tries names until one is free: for "a.txt" these are "Copy of a.txt", then "Copy (2) of
    // a.txt", "Copy (3) of a.txt" and so on.
    static std::string FreeCopyName(const std::string& dir, const std::string& name) {
        for (int n = 1;; ++n) {
            const std::string candidate = IncludeTrailingPathDelimiter(dir) +
                                          (n == 1 ? "Copy of " : "Copy (" + std::to_string(n) + ") of ") + name;
            if (!StatOf(candidate).Exists) return candidate;
        }
    }

    // Copies one item, calling itself for the content of folders. Returns 0 or an error number and
    // shows no message; Transfer does that once for the whole source. After an error, what was
    // already copied stays in place.
    int CopyItem(const std::string& from, const std::string& to) {
        const TStat s = StatOf(from);
        if (!s.Exists) return ENOENT;
        if (S_ISLNK(s.St.st_mode)) {
            std::string link(4096, '\0');
            const ssize_t n = ::readlink(from.c_str(), link.data(), link.size());
            if (n < 0) return errno;
            link.resize(std::size_t(n));
            ::unlink(to.c_str());
            // symlink does not replace an existing name, hence the unlink before it. The link text
            // is copied unchanged, so a relative link is resolved from its new folder.
            return ::symlink(link.c_str(), to.c_str()) == 0 ? 0 : errno;
        }
        if (S_ISDIR(s.St.st_mode)) {
            // A folder that is already there is accepted and filled, which merges the two; entries
            // found only in the target stay.
            if (::mkdir(to.c_str(), s.St.st_mode & 07777) != 0 && !(errno == EEXIST && StatOf(to).IsDir())) return errno;
            std::vector<std::string> children = Expand(from, "*", false);
            for (const std::string& child : children) {
                if (FProgress && FProgress->Cancelled()) return ERROR_CANCELLED;
                if (int e = CopyItem(child, IncludeTrailingPathDelimiter(to) + ExtractFileName(child))) return e;
            }
            return 0;
        }
        // Devices, sockets and pipes are refused, because opening and reading them is not copying
        // them.
        if (!S_ISREG(s.St.st_mode)) return EINVAL;
        const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return errno;
        // Written beside the target and renamed over it: a failed copy leaves
        // the old file whole.
        std::string temp = ExtractFileDir(to) + "/.tamarin-copy-XXXXXX";
        const int out = ::mkostemp(temp.data(), O_CLOEXEC);
        if (out < 0) {
            const int e = errno;
            ::close(in);
            return e;
        }
        bool ok = CopyBytes(in, out);
        // mkostemp creates the file readable and writable by its owner only, so the source's mode
        // has to be set. The times follow last, as writing the bytes would change them again.
        ok = ok && ::fchmod(out, s.St.st_mode & 07777) == 0;
        const timespec times[2] = {s.St.st_atim, s.St.st_mtim};
        ok = ok && ::futimens(out, times) == 0;
        // Kept before the closes, which may overwrite errno. Since each step runs only while ok
        // holds, this is the error of the first one that failed.
        const int e = errno;
        ::close(in);
        ok = ::close(out) == 0 && ok;
        if (!ok || ::rename(temp.c_str(), to.c_str()) != 0) {
            const int reason = ok ? errno : e;
            ::unlink(temp.c_str());
            return reason ? reason : EIO;
        }
        return 0;
    }

    // The delimiter keeps siblings apart: "/a/bc" begins with "/a/b" but not with "/a/b/", so it
    // is not inside.
    static bool Inside(const std::string& path, const std::string& folder) {
        return path == folder || path.starts_with(IncludeTrailingPathDelimiter(folder));
    }

    // Returns 0 once dest is a folder. A missing one is made with its parents, after a question
    // unless FOF_NOCONFIRMMKDIR, FOF_NOCONFIRMATION or FOF_SILENT is set.
    int MakeDestination(const std::string& dest) {
        const TStat d = StatOf(dest);
        if (d.IsDir()) return 0;
        if (d.Exists) return Fail(ENOTDIR, "\"" + dest + "\" is not a folder.");
        if (!(FFlags & FOF_NOCONFIRMMKDIR) && Asks() && !Silent()) {
            if (MessageDlg("The folder \"" + dest + "\" does not exist.\n\nDo you want to create it?", mtConfirmation,
                           {mbYes, mbCancel}, 0) != mrYes)
                return Cancelled();
        }
        return ForceDirectories(dest) ? 0 : Fail(errno ? errno : EACCES, "Cannot create the folder \"" + dest + "\".");
    }

    // Puts each source under its own name into dest. done counts skipped items as well, so the bar
    // reaches its end when all sources are dealt with.
    int Transfer(const std::vector<std::string>& sources, const std::string& dest, bool move) {
        if (int e = MakeDestination(dest)) return e;
        StartProgress(move ? "Moving..." : "Copying...", int(sources.size()));
        int done = 0;
        for (const std::string& source : sources) {
            if (!Step(source, done)) return Cancelled();
            std::string target = IncludeTrailingPathDelimiter(dest) + ExtractFileName(source);
            // Copying "/a/b" into "/a/b/c" would keep finding the folder it is just creating, so
            // this is refused before the item is touched.
            if (StatOf(source).IsDir() && Inside(dest, source))
                return Fail(EINVAL, "Cannot put \"" + source + "\" into itself.");
            if (target == source) {
                if (move) {
                    ++done;
                    continue;  // already there
                }
                // With FOF_RENAMEONCOLLISION a copy onto itself goes on: the target exists, so it
                // gets a "Copy of" name below.
                if (!(FFlags & FOF_RENAMEONCOLLISION)) return Fail(EINVAL, "Cannot copy \"" + source + "\" onto itself.");
            }
            if (StatOf(target).Exists) {
                if (FFlags & FOF_RENAMEONCOLLISION) {
                    target = FreeCopyName(dest, ExtractFileName(source));
                } else {
                    const int answer = ConfirmReplace(target);
                    if (answer == mrCancel) return Cancelled();
                    if (answer == mrNo) {
                        ++done;
                        continue;
                    }
                }
            }
            int e = 0;
            // A move is first tried as a rename, which carries no data. Another file system
            // (EXDEV) or a folder already filled (ENOTEMPTY, EEXIST) needs copy and remove
            // instead; other errors are final.
            if (move && ::rename(source.c_str(), target.c_str()) == 0) {
                e = 0;
            } else if (move && errno != EXDEV && errno != ENOTEMPTY && errno != EEXIST) {
                e = errno;
            } else {
                e = CopyItem(source, target);
                // The source is removed only after the whole copy succeeded, so a failed move
                // never costs the original.
                if (e == 0 && move) {
                    std::error_code ignored;
                    std::filesystem::remove_all(source, ignored);
                    if (ignored) e = ignored.value();
                }
            }
            if (e == ERROR_CANCELLED) return Cancelled();
            if (e) return Fail(e, std::string("Cannot ") + (move ? "move" : "copy") + " \"" + ExtractFileName(source) +
                                      "\": " + std::strerror(e) + ".");
            ++done;
        }
        Step("", done);
        return 0;
    }

    int Rename(const std::string& source, const std::string& target) {
        // RENAME_NOREPLACE checks and renames in one step, so a target that appears in between is
        // not overwritten unasked. Only EEXIST leads to the question; the plain rename further
        // down then replaces.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EEXIST) {
            const int e = errno;
            return Fail(e, "Cannot rename \"" + ExtractFileName(source) + "\": " + std::strerror(e) + ".");
        }
        const int answer = ConfirmReplace(target);
        if (answer == mrCancel) return Cancelled();
        // With a single item there is nothing left to go on with, so No ends the operation like
        // Cancel. A silent run that meets an existing target ends here too.
        if (answer == mrNo) return Cancelled();
        if (::rename(source.c_str(), target.c_str()) == 0) return 0;
        const int e = errno;
        return Fail(e, "Cannot rename \"" + ExtractFileName(source) + "\": " + std::strerror(e) + ".");
    }

    // Asks once for all sources, then handles them one by one. With FOF_ALLOWUNDO each goes to the
    // trash; without it, or when the user agrees after a refusal, it is removed for good with its
    // content.
    int Delete(const std::vector<std::string>& sources) {
        const bool undo = FFlags & FOF_ALLOWUNDO;
        if (Asks() && !Silent()) {
            const std::string what = sources.size() == 1 ? "\"" + ExtractFileName(sources[0]) + "\""
                                                         : "these " + std::to_string(sources.size()) + " items";
            const std::string text = undo ? "Are you sure you want to move " + what + " to the Trash?"
                                          : "Are you sure you want to permanently delete " + what + "?";
            if (MessageDlg(text, mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return Cancelled();
        }
        StartProgress("Deleting...", int(sources.size()));
        int done = 0;
        for (const std::string& source : sources) {
            if (!Step(source, done)) return Cancelled();
            if (undo) {
                std::string reason;
                if (TrashService().MoveToTrash(source, reason)) {
                    ++done;
                    continue;
                }
                // The trash refused it: deleted for good only when the user says so.
                if (!Asks() || Silent()) return Fail(EACCES, "\"" + ExtractFileName(source) + "\" cannot be moved to the Trash: " + reason + ".");
                const int answer = MessageDlg("\"" + ExtractFileName(source) + "\" cannot be moved to the Trash (" + reason +
                                                  ").\n\nDo you want to delete it permanently?",
                                              mtConfirmation, {mbYes, mbNo, mbCancel}, 0);
                if (answer == mrCancel) return Cancelled();
                // No keeps this item and goes on with the next; Cancel above ends the whole run.
                if (answer != mrYes) {
                    ++done;
                    continue;
                }
            }
            std::error_code error;
            std::filesystem::remove_all(source, error);
            if (error) return Fail(error.value(), "Cannot delete \"" + ExtractFileName(source) + "\": " + error.message() + ".");
            ++done;
        }
        Step("", done);
        return 0;
    }

    // A reference, since the aborted flag must reach the caller's struct.
    SHFILEOPSTRUCTA& FOp;
    std::uint16_t FFlags;
    std::unique_ptr<TFileOperationProgress> FProgress;
    bool FReplaceAll = false;
};

}  // namespace

int SHFileOperationA(SHFILEOPSTRUCTA* op) {
    if (!op) return EINVAL;
    op->fAnyOperationsAborted = FALSE;
    return TFileOperationRun(*op).Run();
}

}  // namespace tamarin
