#include "files/KELTLogFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/AtomicFile.h"
#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELLogFile) {
    using L = TKELLogFile;
    published.add("LogFile", &L::LogFile, &L::SetLogFile);
    published.event("OnClear", &L::OnClear);
    published.add("LogHeader", &L::LogHeader, &L::SetLogHeader).Default(false);
    published.add("LogTime", &L::LogTime, &L::SetLogTime).Default(false);
    published.add("LogDate", &L::LogDate, &L::SetLogDate).Default(false);
    published.add("LogSpecial", &L::LogSpecial, &L::SetLogSpecial).Default(false);
    published.add("Special", &L::Special, &L::SetSpecial).Default("Logged by User");
    published.add("Header", &L::Header, &L::SetHeader).Default("Generic Log File for my Application");
}

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw EInOutError("Cannot " + what + " file \"" + path + "\". " + std::strerror(errno));
}

void WriteAll(int fd, std::string_view data, const std::string& path) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            Fail("write", path);
        }
        data.remove_prefix(std::size_t(n));
    }
}

// Makes path with data in it as one step: data goes to a file beside it,
// which is then linked to path; false when path exists already.
bool CreateWith(const std::string& path, std::string_view data) {
    const auto slash = path.find_last_of('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    std::string temp = path.substr(0, nameAt) + "." + path.substr(nameAt) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) Fail("create", path);
    ::fchmod(fd, 0644);
    try {
        WriteAll(fd, data, path);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    const int linked = ::link(temp.c_str(), path.c_str());
    const int saved = errno;
    ::unlink(temp.c_str());
    if (linked == 0) return true;
    if (saved == EEXIST) return false;
    // A file system without hard links: an exclusive create, written at once.
    if (saved == EPERM || saved == EOPNOTSUPP || saved == ENOSYS) {
        const int excl = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (excl < 0) {
            if (errno == EEXIST) return false;
            Fail("create", path);
        }
        WriteAll(excl, data, path);
        ::close(excl);
        return true;
    }
    errno = saved;
    Fail("create", path);
}

void AppendTo(const std::string& path, std::string_view data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) Fail("open", path);
    WriteAll(fd, data, path);
    if (::close(fd) != 0) Fail("write", path);
}

}  // namespace

std::string TKELLogFile::LineFor(const std::string& Message) const {
    const TDateTime now = FLogTime || FLogDate ? Now() : 0;
    std::string prefix;
    if (FLogSpecial) prefix += FSpecial;
    if (FLogTime) prefix += " " + TimeToStr(now);
    if (FLogDate) prefix += " " + DateToStr(now);
    return prefix.empty() ? Message : prefix + " " + Message;
}

void TKELLogFile::Log(const std::string& Message) {
    if (FLogFile.empty()) return;
    const std::string line = LineFor(Message) + "\r\n";
    if (FLogHeader && CreateWith(FLogFile, FHeader + "\r\n" + line)) return;
    AppendTo(FLogFile, line);
}

void TKELLogFile::ClearLog() {
    if (FLogFile.empty()) return;
    if (OnClear) OnClear(this);
    struct stat st {};
    if (::stat(FLogFile.c_str(), &st) != 0) return;
    try {
        WriteFileAtomic(FLogFile, FLogHeader ? FHeader + "\r\n" : std::string());
    } catch (const EFCreateError& e) {
        throw EInOutError(e.Message());
    }
}

}  // namespace tamarin
