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

// Reads a whole file; raises EFOpenError when it cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

}  // namespace tamarin
