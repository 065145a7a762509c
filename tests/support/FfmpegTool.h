#pragma once
// The ffmpeg tool for tests that make clips with it and compare their decode
// with ffmpeg's: found on PATH, run from an argument vector (no shell) with
// -nostdin -loglevel error, working in a scratch folder, its output going to
// a log file there.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace tamarin::testing {

class TFfmpegTool {
public:
    static constexpr const char* kMissing =
        "ffmpeg is not on PATH: install it (scripts/ensure-deps.sh installs what scripts/packages.txt lists, "
        "ffmpeg among them)";

    explicit TFfmpegTool(const TScratchFolder& folder) : FFolder(folder), FProgram(Locate()) {}

    // False when ffmpeg is not on PATH; tests fail then with kMissing.
    bool Found() const { return !FProgram.empty(); }

    // Runs ffmpeg with args in the scratch folder. Empty when it succeeded,
    // otherwise how it ended and what it wrote.
    std::string Run(const std::vector<std::string>& args) const {
        if (!Found()) return kMissing;
        std::vector<std::string> words = {FProgram, "-nostdin", "-loglevel", "error", "-y"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);

        const std::string folder = FFolder.Path().string(), log = FFolder.File("ffmpeg.log");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        pid_t child = 0;
        const int spawned = posix_spawn(&child, FProgram.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return "cannot start " + FProgram + ": " + std::to_string(spawned);
        int status = 0;
        if (waitpid(child, &status, 0) != child) return "lost ffmpeg's process";
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
        std::ifstream in(log, std::ios::binary);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ostringstream what;
        what << "ffmpeg";
        for (std::size_t i = 1; i < words.size(); ++i) what << ' ' << words[i];
        what << (WIFEXITED(status) ? " exited with " + std::to_string(WEXITSTATUS(status)) : " was killed") << ":\n"
             << said;
        return what.str();
    }

    // ffmpeg's own decode of a clip in the folder: each frame's pixels in
    // COLORREF order (alpha dropped), top row first. Empty with Error set
    // when ffmpeg failed or wrote something that is not whole frames.
    std::vector<std::vector<std::uint32_t>> DecodeFrames(const std::string& clip, int width, int height) {
        FError = Run({"-i", clip, "-f", "rawvideo", "-pix_fmt", "bgra", "decoded.raw"});
        if (!FError.empty()) return {};
        std::ifstream in(FFolder.File("decoded.raw"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t frameBytes = std::size_t(width) * std::size_t(height) * 4;
        if (bytes.empty() || bytes.size() % frameBytes) {
            FError = "ffmpeg decoded " + std::to_string(bytes.size()) + " bytes, not whole frames of " +
                     std::to_string(frameBytes);
            return {};
        }
        std::vector<std::vector<std::uint32_t>> frames(bytes.size() / frameBytes);
        for (std::size_t f = 0; f < frames.size(); ++f) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data()) + f * frameBytes;
            frames[f].resize(std::size_t(width) * std::size_t(height));
            for (std::uint32_t& pixel : frames[f]) {
                pixel = std::uint32_t(p[2]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[0]) << 16;
                p += 4;
            }
        }
        return frames;
    }
    const std::string& Error() const { return FError; }

private:
    static std::string Locate() {
        const char* path = std::getenv("PATH");
        std::istringstream dirs(path ? path : "");
        for (std::string dir; std::getline(dirs, dir, ':');) {
            if (dir.empty()) continue;
            const std::string candidate = dir + "/ffmpeg";
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        return "";
    }

    const TScratchFolder& FFolder;
    std::string FProgram;
    std::string FError;
};

}  // namespace tamarin::testing
