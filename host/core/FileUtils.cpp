/*
 * Splits and joins path text, queries and changes the file system through POSIX calls, and
 * converts between Unix seconds and local TDateTime. The name routines rest on NameStart and
 * ExtStart and work on text alone, except that expanding a relative path may read the current
 * directory. FileAge and FileSetDate pass their times through the two conversions at the end, so
 * both depend on the local time zone of the process.
 */
#include "host/core/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"

namespace tamarin {

namespace {

// Offset of the name within path: just behind the last delimiter.
std::size_t NameStart(std::string_view path) {
    std::size_t slash = path.rfind(PathDelim);
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Offset of the extension's dot within path, or npos.
std::size_t ExtStart(std::string_view path) {
    // For "/a/b.tar.gz" the name starts at 3 and its last dot is at 5 within it, so the result is
    // 8. Searching the name alone keeps a dot in a folder name from counting.
    std::size_t start = NameStart(path);
    std::string_view name = path.substr(start);
    // The last dot of ".." is at 1, so the test for a leading dot below would not catch it.
    if (name == "." || name == "..") return std::string_view::npos;
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string_view::npos;
    return start + dot;
}

std::string Reason() { return std::strerror(errno); }

}  // namespace

// ---- names ----------------------------------------------------------------

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string ExtractFilePath(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string ExtractFileDir(std::string_view path) {
    std::size_t start = NameStart(path);
    if (start == 0) return "";
    if (start == 1) return "/";
    return std::string(path.substr(0, start - 1));
}

std::string ExtractFileExt(std::string_view path) {
    std::size_t dot = ExtStart(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    std::size_t dot = ExtStart(path);
    // The extension is added as given: "a.txt" with "bak" becomes "abak", so callers include the
    // dot.
    std::string result(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
    result += extension;
    return result;
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
    std::string result(path);
    if (!result.empty() && result.back() != PathDelim) result += PathDelim;
    return result;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == PathDelim) --end;
    return std::string(path.substr(0, end));
}

std::string ExpandFileNameFrom(std::string_view path, std::string_view base) {
    if (path.empty()) return "";
    std::string full;
    if (path.front() == PathDelim) {
        full = path;
    } else {
        full = base.empty() || base.front() != PathDelim ? ExpandFileName(base) : std::string(base);
        full += PathDelim;
        full += path;
    }
    // parts holds views into full, which must therefore stay unchanged until result is built. With
    // "../x/" against "/a/b", full is "/a/b/../x/", the ".." drops b, and the result is "/a/x/".
    std::vector<std::string_view> parts;
    std::string_view rest = full;
    while (!rest.empty()) {
        std::size_t slash = rest.find(PathDelim);
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string result;
    for (std::string_view part : parts) {
        result += PathDelim;
        result += part;
    }
    // Returned before the trailing delimiter is added, so the root does not become "//".
    if (result.empty()) return "/";
    if (path.back() == PathDelim) result += PathDelim;
    return result;
}

std::string ExpandFileName(std::string_view path) {
    if (path.empty()) return "";
    // An absolute path gets "/" as a base that is not used, so the current directory is read only
    // for a relative one.
    return ExpandFileNameFrom(path, path.front() == PathDelim ? std::string("/") : GetCurrentDir());
}

// ---- the file system ------------------------------------------------------

bool FileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error code of the creation is not consulted: a folder that another process made
    // meanwhile counts as success too.
    return DirectoryExists(path);
}

bool DeleteFile(const std::string& path) {
    struct stat st;
    // lstat looks at a link itself, so a link to a directory can be removed while a directory
    // cannot.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
    if (oldName.empty() || newName.empty()) return false;
    if (::renameat2(AT_FDCWD, oldName.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Other errors, such as EEXIST for a taken name, are final; these two can mean that the flag
    // or the call is not supported.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse to replace: look first.
    struct stat st;
    // lstat also finds a link whose target is missing, so such a name counts as taken.
    if (::lstat(newName.c_str(), &st) == 0) return false;
    return ::rename(oldName.c_str(), newName.c_str()) == 0;
}

bool FileAge(const std::string& path, TDateTime& age) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    age = UnixToLocalDateTime(double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9);
    return true;
}

TDateTime FileDateTime(const std::string& path) {
    TDateTime age;
    if (!FileAge(path, age)) throw EInOutError("Cannot read the date of '" + path + "': " + Reason());
    return age;
}

bool FileSetDate(const std::string& path, TDateTime age) {
    if (path.empty() || !std::isfinite(age)) return false;
    double secs = LocalDateTimeToUnix(age);
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    // Rounding down keeps the nanoseconds from being negative before 1970: -1.25 gives -2 s and
    // 750000000 ns.
    double whole = std::floor(secs);
    times[1].tv_sec = time_t(whole);
    times[1].tv_nsec = long(std::lround((secs - whole) * 1e9));
    // Rounding can reach a full second, which utimensat would reject, so it is carried over.
    if (times[1].tv_nsec >= 1000000000L) {
        times[1].tv_sec += 1;
        times[1].tv_nsec -= 1000000000L;
    }
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::string GetCurrentDir() {
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) throw EOSError("Cannot read the current directory: " + Reason());
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool SetCurrentDir(const std::string& dir) { return !dir.empty() && ::chdir(dir.c_str()) == 0; }

std::string UserConfigDir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == PathDelim) return ExcludeTrailingPathDelimiter(xdg) + "/tamarin";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
        home = h;
    } else {
        struct passwd pw;
        struct passwd* found = nullptr;
        std::vector<char> buffer(16384);
        // getpwuid_r returns 0 with found null when the user has no entry. pw_dir points into
        // buffer, so it is copied into home before buffer goes.
        if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            home = found->pw_dir;
    }
    if (home.empty()) throw EOSError("Cannot find the user's home directory");
    return ExcludeTrailingPathDelimiter(home) + "/.config/tamarin";
}

// ---- time stamps ----------------------------------------------------------

TDateTime UnixToLocalDateTime(double unixSeconds) {
    double whole = std::floor(unixSeconds);
    time_t t = time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the offset in force at that moment, summer time included. One hour east of UTC,
    // 1.5 gives localSecs 3601, days 0 and secOfDay 3601.5.
    double localSecs = whole + double(local.tm_gmtoff);
    double days = std::floor(localSecs / 86400.0);
    double secOfDay = localSecs - days * 86400.0 + (unixSeconds - whole);
    // 25569 is the day number of 1 January 1970. Day and time are joined by ComposeDateTime
    // because a plain sum would break the rule for negative values before 30 December 1899.
    return ComposeDateTime(days + 25569.0, secOfDay / 86400.0);
}

double LocalDateTimeToUnix(TDateTime value) {
    std::uint16_t y, mo, d, h, mi, s, ms;
    DecodeDateTime(value, y, mo, d, h, mi, s, ms);
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // -1 lets mktime find out whether summer time applies. A local time that occurs twice when
    // clocks go back maps to just one of its two instants, so a round trip can shift by an hour.
    local.tm_isdst = -1;
    return double(std::mktime(&local)) + ms / 1000.0;
}

}  // namespace tamarin
