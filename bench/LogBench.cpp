// The text replace over a 100 MB text file, side by side with sed doing the
// same replacement (every "needle" becomes "thread", lines end with CR LF)
// in the same run; both write their own file in a temporary folder, and the
// two outputs must be equal. And the log window taking 100,000 lines, each
// shown as it comes, against the same lines put into its editor at once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "dialogs/KELTLogWindow.h"
#include "files/KELTTextReplace.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/AtomicFile.h"
#include "host/vcl/Application.h"

extern char** environ;

using namespace tamarin;

namespace {

constexpr std::size_t kSourceBytes = 100u << 20;
constexpr int kLogLines = 100000;

// A temporary folder with the 100 MB source, made on first use and removed
// when the program ends.
class TReplaceFolder {
public:
    TReplaceFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/tamarin-bench-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        FPath = pattern;
        TAtomicFileWriter source(Source());
        std::string line;
        std::size_t written = 0;
        for (unsigned i = 0; written < kSourceBytes; ++i) {
            line = "line " + std::to_string(i) + ": a needle in the haystack, ";
            line.append(i % 64, 'x');
            line += (i % 7 == 0) ? " and one more needle\n" : "\n";
            source.Write(line);
            written += line.size();
        }
        source.Commit();
    }
    ~TReplaceFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    std::string Source() const { return FPath + "/source.txt"; }
    std::string Output(const char* name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

TReplaceFolder& Folder() {
    static TReplaceFolder folder;
    return folder;
}

void ReplaceAll(std::string& line, const std::string& from, const std::string& to) {
    for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
        line.replace(at, from.size(), to);
}

void BM_ReplaceWithSed(benchmark::State& state) {
    const std::string source = Folder().Source(), target = Folder().Output("sed.txt");
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const char* argv[] = {"sed", "-e", "s/needle/thread/g", "-e", "s/$/\\r/", source.c_str(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, "sed", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("sed did not run");
            return;
        }
    }
}

void BM_ReplaceWithTextReplace(benchmark::State& state) {
    THeadlessBackend backend;
    TKELTextReplace replace(nullptr);
    replace.SetFileFrom(Folder().Source());
    replace.SetFileTo(Folder().Output("replace.txt"));
    const std::string needle = "needle", thread = "thread";
    replace.BeforeWrite = [&](TObject*, std::string& Line, int, bool&) { ReplaceAll(Line, needle, thread); };
    for (auto _ : state) replace.Execute();
    // The two did the same work only if they wrote the same file.
    const std::string sed = Folder().Output("sed.txt");
    if (std::filesystem::exists(sed) && ReadFileBytes(sed) != ReadFileBytes(Folder().Output("replace.txt")))
        state.SkipWithError("the text replace and sed wrote different files");
}

// Runs the log window, fills it once it shows, then closes it.
void RunLogWindow(THeadlessBackend& backend, const std::function<void(TKELLogWindow&)>& fill) {
    TKELLogWindow window(nullptr);
    window.SetLogWindowCaption("Bench log");
    window.SetWindowWidth(600);
    window.SetWindowHeight(400);
    backend.OnDialog("Bench log", [&](THeadlessDialog& d) {
        fill(window);
        d.Close();
    });
    window.Execute();
}

// The counters first_10k_ms and last_10k_ms are the times of the first and
// the last 10,000 lines: equal when a line costs the same however long the
// log is.
void BM_LogWindowOneByOne(benchmark::State& state) {
    THeadlessBackend backend;
    double first = 0, last = 0;
    for (auto _ : state)
        RunLogWindow(backend, [&](TKELLogWindow& w) {
            auto mark = std::chrono::steady_clock::now();
            for (int i = 0; i < kLogLines; ++i) {
                w.Log("line " + std::to_string(i) + " of the log, shown at once");
                if (i == 9999 || i == kLogLines - 10001 || i == kLogLines - 1) {
                    const auto now = std::chrono::steady_clock::now();
                    const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
                    if (i == 9999) first += ms;
                    if (i == kLogLines - 1) last += ms;
                    mark = now;
                }
            }
        });
    state.counters["first_10k_ms"] = first / double(state.iterations());
    state.counters["last_10k_ms"] = last / double(state.iterations());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kLogLines);
}

void BM_LogWindowAtOnce(benchmark::State& state) {
    THeadlessBackend backend;
    for (auto _ : state)
        RunLogWindow(backend, [](TKELLogWindow& w) {
            TStrings* lines = w.LogForm()->RichEdit1->Lines();
            TStringsUpdate update(*lines);
            for (int i = 0; i < kLogLines; ++i) lines->Add("line " + std::to_string(i) + " of the log, shown at once");
        });
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kLogLines);
}

}  // namespace

// The ratios are of wall times (sed's work is another process's CPU time).
BENCHMARK(BM_ReplaceWithSed)->Name("Ratio/Replace over 100 MB/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceWithTextReplace)->Name("Ratio/Replace over 100 MB/TextReplace")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogWindowAtOnce)->Name("Ratio/Log 100000 lines/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogWindowOneByOne)->Name("Ratio/Log 100000 lines/LogWindow")->Unit(benchmark::kMillisecond);
