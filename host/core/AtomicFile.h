#pragma once
// Crash-safe file writing: the data goes to a file beside the target, is
// flushed to disk, and then renamed over the target, so a crash leaves the
// old file or the new one, never half of one.
#include <string>
#include <string_view>

namespace tamarin {

// Raises EFCreateError (with the reason) when any step fails; the target is
// then untouched and no temporary file is left. mode applies to a new file.
void WriteFileAtomic(const std::string& path, std::string_view data, unsigned mode = 0644);

// The same for data that comes in pieces: Write buffers and writes beside
// the target, Commit flushes, syncs and renames. A writer destroyed without
// Commit (an exception on the way) removes its file and leaves the target
// untouched. Failures raise EFCreateError.
class TAtomicFileWriter {
public:
    explicit TAtomicFileWriter(std::string path, unsigned mode = 0644);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    void Write(std::string_view data);
    void Commit();

private:
    void Flush();
    void WriteAll(std::string_view data);
    [[noreturn]] void Fail(const std::string& what);

    std::string FPath, FDir, FTemp;
    int FFd = -1;
    std::string FBuffer;
};

// Reads a whole file; raises EFOpenError when it cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

}  // namespace tamarin
