#pragma once
// Sets (or, with nullptr, removes) an environment variable for the lifetime
// of the object; Restore puts the old value back earlier.
#include <cstdlib>
#include <optional>
#include <string>

class TEnvScope {
public:
    TEnvScope(const char* name, const char* value) : FName(name) {
        if (const char* old = std::getenv(name)) FOld = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~TEnvScope() { Restore(); }
    TEnvScope(const TEnvScope&) = delete;
    TEnvScope& operator=(const TEnvScope&) = delete;
    void Restore() {
        if (FRestored) return;
        FRestored = true;
        if (FOld) ::setenv(FName, FOld->c_str(), 1);
        else ::unsetenv(FName);
    }

private:
    const char* FName;
    std::optional<std::string> FOld;
    bool FRestored = false;
};
