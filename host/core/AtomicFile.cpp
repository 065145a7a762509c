/*
 * Replaces a file by filling a hidden temporary beside it and renaming that over the target. The
 * constructor opens the temporary, Write gathers small pieces in FBuffer and passes them on
 * through WriteAll, and Commit flushes, syncs and renames. FFd doubles as the state: from 0 up the
 * temporary is open and the destructor removes it, at -1 the writer is finished. ReadFileBytes
 * stands apart and uses none of this.
 */
#include "host/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/Exceptions.h"

namespace tamarin {

namespace {
std::string Reason() { return std::strerror(errno); }
}  // namespace

TAtomicFileWriter::TAtomicFileWriter(std::string path, unsigned mode) : FPath(std::move(path)), FDir(".") {
    auto slash = FPath.find_last_of('/');
    if (slash != std::string::npos) FDir = slash == 0 ? "/" : FPath.substr(0, slash);
    std::string name = slash == std::string::npos ? FPath : FPath.substr(slash + 1);
    // Same directory as the target, because rename cannot cross file systems. "/etc/app.conf"
    // gives "/etc/.app.conf.XXXXXX", a bare "app.conf" gives "./.app.conf.XXXXXX". mkstemp then
    // fills in the X's in place, so FTemp holds the real name.
    FTemp = (FDir == "/" ? std::string() : FDir) + "/." + name + ".XXXXXX";

    struct stat st {};
    // The rename puts a new inode in the target's place, so an existing file's permission bits are
    // read here to be copied over.
    bool exists = ::stat(FPath.c_str(), &st) == 0;
    FFd = ::mkstemp(FTemp.data());
    if (FFd < 0) throw EFCreateError("Cannot create file \"" + FPath + "\". " + Reason());
    ::fchmod(FFd, exists ? (st.st_mode & 07777) : mode);
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (FFd < 0) return;
    ::close(FFd);
    ::unlink(FTemp.c_str());
}

void TAtomicFileWriter::Fail(const std::string& what) {
    // Taken first, because close and unlink may overwrite errno.
    std::string reason = Reason();
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
    ::unlink(FTemp.c_str());
    throw EFCreateError("Cannot " + what + " file \"" + FPath + "\". " + reason);
}

void TAtomicFileWriter::WriteAll(std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(FFd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("write");
        }
        p += n;
        left -= std::size_t(n);
    }
}

void TAtomicFileWriter::Flush() {
    WriteAll(FBuffer);
    FBuffer.clear();
}

void TAtomicFileWriter::Write(std::string_view data) {
    constexpr std::size_t kChunk = 1 << 16;
    if (FFd < 0) throw EFCreateError("Cannot write file \"" + FPath + "\". It is closed.");
    if (FBuffer.size() + data.size() < kChunk) {
        FBuffer.append(data);
        return;
    }
    // With 60000 bytes buffered and 6000 coming, the sum passes 65536: the 60000 are written and
    // the 6000 start a new buffer. Flushing first also keeps the order when a large piece bypasses
    // the buffer.
    Flush();
    if (data.size() < kChunk) FBuffer.append(data);
    else WriteAll(data);
}

void TAtomicFileWriter::Commit() {
    if (FFd < 0) throw EFCreateError("Cannot write file \"" + FPath + "\". It is closed.");
    Flush();
    if (::fsync(FFd) != 0) Fail("write");
    const int fd = FFd;
    // Cleared before close, so that neither the destructor nor a second Commit touches the
    // descriptor again, even when close fails.
    FFd = -1;
    if (::close(fd) != 0) {
        std::string reason = Reason();
        ::unlink(FTemp.c_str());
        throw EFCreateError("Cannot write file \"" + FPath + "\". " + reason);
    }
    if (::rename(FTemp.c_str(), FPath.c_str()) != 0) {
        std::string reason = Reason();
        ::unlink(FTemp.c_str());
        throw EFCreateError("Cannot create file \"" + FPath + "\". " + reason);
    }
    // The rename itself reaches the disk only with the directory. The target is already replaced
    // here, so a failure is not reported.
    int dfd = ::open(FDir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void WriteFileAtomic(const std::string& path, std::string_view data, unsigned mode) {
    TAtomicFileWriter writer(path, mode);
    writer.Write(data);
    writer.Commit();
}

std::string ReadFileBytes(const std::string& path) {
    // Read by hand: a stream hides a failed read (a folder reads as an empty file).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EFOpenError("Cannot open file \"" + path + "\". " + Reason());
    std::string out;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string reason = Reason();
            ::close(fd);
            throw EFOpenError("Cannot read file \"" + path + "\". " + reason);
        }
        out.append(chunk, std::size_t(n));
    }
    ::close(fd);
    return out;
}

}  // namespace tamarin
