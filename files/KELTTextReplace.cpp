/*
 * Copies a text file line by line through an event that can edit or drop each line. Execute checks
 * the names and refuses a nested run; Copy then takes lines from a chunked reader, shows each in
 * Line and LineNo, and passes the kept ones to a writer that replaces the target only on Commit.
 * An exception on the way skips Commit.
 */
#include "files/KELTTextReplace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/AtomicFile.h"
#include "host/core/Exceptions.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/vcl/Application.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELTextReplace) {
    using R = TKELTextReplace;
    // LineNo and Line are results of a copy, not settings, so they are not stored.
    published.add("LineNo", &R::LineNo).Stored(false);
    published.event("BeforeWrite", &R::BeforeWrite).Type("TKELBeforeWrite");
    published.add("FileTo", &R::FileTo, &R::SetFileTo);
    published.add("FileFrom", &R::FileFrom, &R::SetFileFrom);
    published.add("Line", &R::Line).Stored(false);
    published.add("NoOfLinesOnly", &R::NoOfLinesOnly, &R::SetNoOfLinesOnly).Default(0);
    published.add("UseNoOfLines", &R::UseNoOfLines, &R::SetUseNoOfLines).Default(false);
}

namespace {

// Reads errno, so it must be called before another system call can change it.
std::string Reason() { return std::strerror(errno); }

// Reads a file's lines in chunks; a line ends at CR LF, LF or CR, and a
// last line needs no end.
class TLineReader {
public:
    explicit TLineReader(const std::string& path) : FPath(path) {
        FFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (FFd < 0) throw EInOutError("Cannot open file \"" + path + "\". " + Reason());
    }
    ~TLineReader() { ::close(FFd); }
    TLineReader(const TLineReader&) = delete;
    TLineReader& operator=(const TLineReader&) = delete;

    int Descriptor() const { return FFd; }

    // The next line into line; false at the end of the file.
    bool Next(std::string& line) {
        line.clear();
        // Tells a last line without an end from the end of the file: "a\nb" gives "a", "b", then
        // false, while "a\n" gives only "a".
        bool begun = false;
        while (true) {
            if (FPos == FLength && !Fill()) return begun;
            // The flag outlives both the call and the buffer, so a CR LF split between two chunks
            // still ends just one line.
            if (FSkipLF) {
                // The LF of a CR LF that ended the line before.
                FSkipLF = false;
                if (FBuffer[FPos] == '\n') {
                    ++FPos;
                    continue;
                }
            }
            const char* start = FBuffer + FPos;
            const char* stop = FBuffer + FLength;
            const char* end = std::find_if(start, stop, [](char c) { return c == '\n' || c == '\r'; });
            line.append(start, end);
            begun = true;
            // No line end in this chunk: the part found is kept and the next chunk is appended to
            // it.
            if (end == stop) {
                FPos = FLength;
                continue;
            }
            FSkipLF = *end == '\r';
            FPos = std::size_t(end - FBuffer) + 1;
            return true;
        }
    }

private:
    // Overwrites the buffer, so it is called only when everything in it has been used.
    bool Fill() {
        FPos = FLength = 0;
        while (true) {
            const ssize_t n = ::read(FFd, FBuffer, sizeof FBuffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw EInOutError("Cannot read file \"" + FPath + "\". " + Reason());
            FLength = std::size_t(n);
            return n > 0;
        }
    }

    std::string FPath;
    int FFd = -1;
    char FBuffer[1 << 16];
    std::size_t FPos = 0, FLength = 0;
    bool FSkipLF = false;
};

// A target that does not exist yet makes stat fail, which counts as a different file.
bool SameFile(int fd, const std::string& path) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool TKELTextReplace::Execute() {
    if (FFileTo.empty() || FFileFrom.empty()) {
        ShowMessage("Please supply a Filename");
        return false;
    }
    // ProcessMessages in Copy can run a click handler that calls Execute again; this turns that
    // call away.
    if (FRunning) return false;
    FRunning = true;
    struct TDone {
        bool& Running;
        // Clears the flag on every way out, exceptions included.
        ~TDone() { Running = false; }
    } done{FRunning};
    try {
        return Copy();
    } catch (const EFCreateError& e) {
        throw EInOutError(e.Message());
    }
}

bool TKELTextReplace::Copy() {
    FLineNo = 1;
    bool result = false;
    TLineReader source(FFileFrom);
    if (SameFile(source.Descriptor(), FFileTo))
        throw EInOutError("Cannot write file \"" + FFileTo + "\": it is the file being read, \"" + FFileFrom + "\".");
    TAtomicFileWriter target(FFileTo);
    std::string read;
    while (true) {
        // Set anew for each line, so dropping one does not drop the next.
        FWrite = true;
        if (!source.Next(read)) break;
        FLine.swap(read);
        Application->ProcessMessages();
        if (FUseNoOfLines && FLineNo > FNoOfLinesOnly) continue;
        if (BeforeWrite) BeforeWrite(this, FLine, FLineNo, FWrite);
        if (FWrite) {
            target.Write(FLine);
            target.Write("\r\n");
        }
        ++FLineNo;
        result = true;
    }
    target.Commit();
    return result;
}

}  // namespace tamarin
