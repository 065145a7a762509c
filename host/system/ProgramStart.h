#pragma once
// Starting programs. Every program the library starts goes through the
// program service, from an argument vector, never through a command
// interpreter. The default spawns the program; tests install a
// TProgramRecorder, or keep the default for programs in their own
// temporary folder.
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace tamarin {

struct TProgramStart {
    std::string Program;                 // a path, or a name looked up on PATH
    std::vector<std::string> Arguments;  // after the program's own name
    std::string Directory;               // working directory; empty: the caller's
};

class TProgramService {
public:
    virtual ~TProgramService() = default;
    // The started process's id, or -1 when it could not be started.
    virtual int Start(const TProgramStart& start) = 0;
    // Blocks until process pid ends; its exit status, or -1.
    virtual int Wait(int pid) = 0;
    // Lets process pid run on by itself; its end is collected so it leaves
    // no zombie behind.
    virtual void Release(int pid) = 0;
};

// posix_spawn and waitpid.
class TSpawnedPrograms : public TProgramService {
public:
    int Start(const TProgramStart& start) override;
    int Wait(int pid) override;
    void Release(int pid) override;
};

// Remembers what was asked; nothing runs. Starts get ids from 1000 up;
// Wait answers ExitStatus.
class TProgramRecorder : public TProgramService {
public:
    int Start(const TProgramStart& start) override;
    int Wait(int pid) override;
    void Release(int pid) override;

    std::vector<TProgramStart> Started() const;
    std::vector<int> Waited() const;
    std::vector<int> Released() const;
    int ExitStatus = 0;

private:
    mutable std::mutex FLock;
    std::vector<TProgramStart> FStarted;
    std::vector<int> FWaited, FReleased;
};

TProgramService& ProgramService();
// Installs service (nullptr: back to the default); returns the previous one.
TProgramService* SetProgramService(TProgramService* service);

class TProgramServiceScope {
public:
    explicit TProgramServiceScope(TProgramService& s) : FPrevious(SetProgramService(&s)) {}
    ~TProgramServiceScope() { SetProgramService(FPrevious); }

private:
    TProgramService* FPrevious;
};

// The building blocks of the default, for services that start helper
// programs of their own: spawn argv (argv[0] looked up on PATH unless it
// holds a '/') in directory (empty: the current one); -1 on failure.
int SpawnArgv(const std::vector<std::string>& argv, const std::string& directory = {});
// Waits for pid, retrying when interrupted; its exit status (128 + signal
// for a killed process), or -1.
int WaitForProcess(int pid);
// Collects pid's end on a background thread; the future gives its exit
// status once collected.
std::shared_future<int> ReapInBackground(int pid);

// A program run to its end with its streams tied to the caller.
struct TProgramRun {
    std::vector<std::string> Argv;         // argv[0] looked up on PATH unless it holds a '/'
    std::string Input;                     // written to its standard input, which then closes
    int Capture = 0;                       // 1: standard output, 2: error output into Output (the
                                           // other to /dev/null); 0: both the caller's
    std::vector<std::string> Environment;  // NAME=value entries; empty: the caller's
};
struct TProgramResult {
    bool Started = false;
    bool InputWritten = false;  // all of Input taken (a program may end without reading it)
    int ExitCode = -1;          // as WaitForProcess
    std::string Output;
};
// Runs it and waits; input and output are served together, so neither side
// can block the other. A program that stops reading never raises SIGPIPE here.
TProgramResult RunProgram(const TProgramRun& run);

// A command line split into arguments as programs on the classic desktop
// split theirs: blanks separate; double quotes group; 2n backslashes before
// a quote give n backslashes and the quote groups, 2n+1 give n and a
// literal quote; other backslashes are literal.
std::vector<std::string> SplitCommandLine(const std::string& line);

}  // namespace tamarin
