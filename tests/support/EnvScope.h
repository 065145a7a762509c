#pragma once
// Sets an environment variable (nullptr: unsets it) while it lives; the
// value before, or its absence, comes back when it goes.
#include <cstdlib>
#include <optional>
#include <string>

namespace tamarin::testing {

class TEnvScope {
public:
    TEnvScope(std::string name, const char* value) : FName(std::move(name)) {
        if (const char* old = std::getenv(FName.c_str())) FOld = old;
        Set(value);
    }
    ~TEnvScope() { Restore(); }
    TEnvScope(const TEnvScope&) = delete;
    TEnvScope& operator=(const TEnvScope&) = delete;

    // Puts the value before back now (for a caller that must act after it,
    // as tzset after TZ); the destructor then does nothing more.
    void Restore() {
        if (FRestored) return;
        FRestored = true;
        Set(FOld ? FOld->c_str() : nullptr);
    }

private:
    void Set(const char* value) const {
        if (value) ::setenv(FName.c_str(), value, 1);
        else ::unsetenv(FName.c_str());
    }

    std::string FName;
    std::optional<std::string> FOld;
    bool FRestored = false;
};

}  // namespace tamarin::testing
