#pragma once
// Small helpers shared by the fuzz targets.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tamarin::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: libFuzzer keeps the input that
// led here as a crash reproducer.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Require for two texts that must be equal; prints both, bytes outside
// printable ASCII as \xNN, so the report shows where they differ.
inline void RequireSame(std::string_view a, std::string_view b, const char* what) {
    if (a == b) return;
    auto show = [](std::string_view s) {
        std::string out;
        char hex[8];
        for (unsigned char c : s) {
            if (c >= 32 && c < 127 && c != '\\') out += char(c);
            else if (c == '\n') out += "\\n\n";
            else {
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            }
        }
        return out;
    };
    std::fprintf(stderr, "--- first ---\n%s\n--- second ---\n%s\n", show(a).c_str(), show(b).c_str());
    Require(false, what);
}

// Points the user's configuration folder ($XDG_CONFIG_HOME) at a new
// private folder under $TMPDIR (else /tmp), so a target never touches the
// real settings; returns the folder the settings files go to.
inline std::string UsePrivateConfigFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tamarin-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    return pattern + "/tamarin";
}

}  // namespace tamarin::fuzz
