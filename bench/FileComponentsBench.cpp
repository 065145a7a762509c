// The file collector over 100,000 files in 10,000 folders against
// `find -name` over the same tree, and the file operator copying 10,000
// small files against `cp -r`, in the same run (the baselines of the
// printed ratios). The tools run in processes of their own: real time is
// measured.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/KELTFileCollector.h"
#include "files/KELTFileOperator.h"
#include "host/system/ProgramStart.h"

using namespace tamarin;
namespace fs = std::filesystem;

namespace {

constexpr int kFolders = 10000, kFilesPerFolder = 10, kSmallFiles = 10000;

// tree/<a>/<b>/: 100 x 100 folders of 10 files each (half of them *.txt);
// small/: 10,000 files of 100 bytes.
struct TBenchTrees {
    // Everything is written here once, outside the timed loops, because each benchmark calls
    // Trees() before its loop starts.
    TBenchTrees() {
        // mkdtemp writes the unique name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/tamarin-bench-files-XXXXXX";
        Folder = ::mkdtemp(tmpl);
        const std::string body(100, 'x');
        for (int f = 0; f < kFolders; ++f) {
            // Folder number 1234 becomes tree/12/34, which keeps each level at 100 entries.
            const std::string dir = Folder + "/tree/" + std::to_string(f / 100) + "/" + std::to_string(f % 100);
            fs::create_directories(dir);
            // Odd numbers get .txt, so a folder holds five matches and the whole tree 50,000.
            for (int i = 0; i < kFilesPerFolder; ++i)
                std::ofstream(dir + "/file" + std::to_string(i) + (i % 2 ? ".txt" : ".dat")) << body;
        }
        fs::create_directories(Folder + "/small");
        for (int i = 0; i < kSmallFiles; ++i) std::ofstream(Folder + "/small/f" + std::to_string(i) + ".txt") << body;
    }
    ~TBenchTrees() { fs::remove_all(Folder); }
    std::string Folder;
};

// The static is shared by all four benchmarks and their repeated runs; its destructor removes the
// trees, and the copies made beside them, at program end.
const TBenchTrees& Trees() {
    static const TBenchTrees trees;
    return trees;
}

// Waits for the tool to end, so the time includes starting the process; a nonzero status marks the
// benchmark as failed.
void Run(benchmark::State& state, const std::vector<std::string>& argv) {
    if (WaitForProcess(SpawnArgv(argv)) != 0) state.SkipWithError((argv[0] + " failed").c_str());
}

void BM_FindCollect(benchmark::State& state) {
    const std::string tree = Trees().Folder + "/tree";
    // Writing the matches to /dev/null still makes find produce each name, without filling the
    // terminal.
    for (auto _ : state) Run(state, {"find", tree, "-name", "*.txt", "-fprint", "/dev/null"});
    state.SetItemsProcessed(state.iterations() * kFolders * kFilesPerFolder);
}

void BM_CollectorCollect(benchmark::State& state) {
    TKELFileCollector collector(nullptr);
    collector.SetInitialDirectory(Trees().Folder + "/tree");
    collector.SetFileMask("*.txt");
    for (auto _ : state) collector.Execute();
    // Expects 100,000 / 2 = 50,000 entries after the last pass, which also fails if results piled
    // up from one Execute to the next.
    if (collector.LocatedObjects()->Count() != kFolders * kFilesPerFolder / 2) state.SkipWithError("wrong count");
    state.SetItemsProcessed(state.iterations() * kFolders * kFilesPerFolder);
}

void BM_CpCopy(benchmark::State& state) {
    const std::string target = Trees().Folder + "/cp-copy";
    for (auto _ : state) {
        state.PauseTiming();
        // With the target still there, cp -r would copy into a small folder inside it instead of
        // creating it afresh. The removal is kept out of the timing.
        fs::remove_all(target);
        state.ResumeTiming();
        Run(state, {"cp", "-r", Trees().Folder + "/small", target});
    }
    state.SetItemsProcessed(state.iterations() * kSmallFiles);
}

void BM_OperatorCopy(benchmark::State& state) {
    const std::string target = Trees().Folder + "/op-copy";
    TKELFileOperator op(nullptr);
    op.SetDirFrom(Trees().Folder + "/small");
    op.SetDirTo(target);
    op.SetFlags({opSilent, opNoConfirmation, opNoConfirmMkDir});
    // The small files are all named like f0.txt, so this mask takes in the whole folder.
    op.FilesFrom()->Add("*.*");
    for (auto _ : state) {
        state.PauseTiming();
        // Cleared as in the cp benchmark, so both sides start without a target folder.
        fs::remove_all(target);
        state.ResumeTiming();
        if (!op.Execute()) state.SkipWithError("copy failed");
    }
    state.SetItemsProcessed(state.iterations() * kSmallFiles);
}

}  // namespace

// Real time is needed here because the CPU time of a child process would not be counted for this
// one.
BENCHMARK(BM_FindCollect)->Name("Ratio/Collect 100000 files/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CollectorCollect)
    ->Name("Ratio/Collect 100000 files/TKELFileCollector")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CpCopy)->Name("Ratio/Copy 10000 files/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OperatorCopy)->Name("Ratio/Copy 10000 files/TKELFileOperator")->Unit(benchmark::kMillisecond)->UseRealTime();
