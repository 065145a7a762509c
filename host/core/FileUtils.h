#pragma once
// File-name and file-system routines on POSIX paths ('/' delimits). For
// writing a file so that a crash never leaves half of it, see AtomicFile.h.
#include <string>
#include <string_view>

#include "host/core/Clock.h"

namespace tamarin {

constexpr char PathDelim = '/';

// ---- names (no file-system access) ---------------------------------------

// "/a/b.txt" -> "b.txt"
std::string ExtractFileName(std::string_view path);
// "/a/b.txt" -> "/a/"; "b.txt" -> ""
std::string ExtractFilePath(std::string_view path);
// "/a/b.txt" -> "/a"; "/b.txt" -> "/" (the root keeps its delimiter); "b.txt" -> ""
std::string ExtractFileDir(std::string_view path);
// "/a/b.tar.gz" -> ".gz"; "/a.d/b" -> ""; a leading dot of a name (".profile")
// starts a hidden name, not an extension.
std::string ExtractFileExt(std::string_view path);
// Replaces the extension (or appends one): ChangeFileExt("a.txt", ".bak") -> "a.bak".
// An empty extension removes it.
std::string ChangeFileExt(std::string_view path, std::string_view extension);
// Adds a trailing '/' unless there is one. An empty path (the current
// directory) stays empty, so that joining a name to it keeps it relative.
std::string IncludeTrailingPathDelimiter(std::string_view path);
// Removes trailing delimiters; the root "/" stays "/".
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// The absolute form of path against the current directory, with empty
// segments, "." and ".." resolved lexically (symbolic links are not
// followed; ".." at the root stays at the root). A trailing delimiter is
// kept. An empty path gives "".
std::string ExpandFileName(std::string_view path);
// As ExpandFileName, against base instead of the current directory.
std::string ExpandFileNameFrom(std::string_view path, std::string_view base);

// ---- the file system ------------------------------------------------------

// A regular file (after following links); a directory is not a file.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates path and every missing parent; true when the directory exists
// afterwards. False for an empty path or when a part is not a directory.
bool ForceDirectories(const std::string& path);
// Removes a file (or a link itself); never a directory. False on failure.
bool DeleteFile(const std::string& path);
// Renames or moves oldName to newName (within one file system); fails
// rather than replace an existing newName.
bool RenameFile(const std::string& oldName, const std::string& newName);
// The last modification time as local TDateTime; false when the file (or
// directory) does not exist.
bool FileAge(const std::string& path, TDateTime& age);
// Raises EInOutError when path does not exist.
TDateTime FileDateTime(const std::string& path);
// Sets the modification time (local TDateTime); false on failure.
bool FileSetDate(const std::string& path, TDateTime age);

std::string GetCurrentDir();
bool SetCurrentDir(const std::string& dir);

// The user's configuration folder of the library: $XDG_CONFIG_HOME/tamarin
// when XDG_CONFIG_HOME is an absolute path, else ~/.config/tamarin. Without
// a trailing delimiter; not created. Raises EOSError when neither variable
// nor the password database names a home directory.
std::string UserConfigDir();

// Local TDateTime <-> seconds since 1 January 1970 (UTC).
TDateTime UnixToLocalDateTime(double unixSeconds);
double LocalDateTimeToUnix(TDateTime value);

}  // namespace tamarin
