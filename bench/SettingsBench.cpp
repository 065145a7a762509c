// The registry store with one key of 100,000 values: loading the file, and
// writing one changed value into it (read afresh under the lock, merged,
// written back).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/core/AtomicFile.h"
#include "host/core/StrUtils.h"
#include "host/settings/RegistryStore.h"

using namespace tamarin;

namespace {

constexpr int Values = 100000;

// A user.reg with Values values in one key, in a temporary folder removed afterwards.
struct TBigRegistryFile {
    TBigRegistryFile() {
        char tmpl[] = "/tmp/tamarin-bench-XXXXXX";
        Folder = ::mkdtemp(tmpl);
        Path = Folder + "/user.reg";
        std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Many]\r\n";
        for (int i = 0; i < Values; ++i) text += "\"Value" + IntToStr(i) + "\"=\"text of value " + IntToStr(i) + "\"\r\n";
        WriteFileAtomic(Path, text, 0600);
    }
    ~TBigRegistryFile() { std::filesystem::remove_all(Folder); }
    std::string Folder, Path;
};

void BM_LoadRegistryOf100000Values(benchmark::State& state) {
    TBigRegistryFile file;
    for (auto _ : state) {
        auto store = settings::TRegStore::ForFile(file.Path);
        auto lock = store->Lock();
        benchmark::DoNotOptimize(store->Find("HKEY_CURRENT_USER", {"Software", "Many"}));
    }
    state.SetItemsProcessed(state.iterations() * Values);
}
BENCHMARK(BM_LoadRegistryOf100000Values)->Unit(benchmark::kMillisecond);

void BM_WriteOneValueInto100000(benchmark::State& state) {
    TBigRegistryFile file;
    auto store = settings::TRegStore::ForFile(file.Path);
    int n = 0;
    for (auto _ : state) {
        auto lock = store->Lock();
        store->SetValue("HKEY_CURRENT_USER", {"Software", "Many"}, "Value50000",
                        settings::TRegValue{settings::kRegSz, IntToStr(++n), 0});
        store->Flush();
    }
    state.SetItemsProcessed(state.iterations() * Values);
}
BENCHMARK(BM_WriteOneValueInto100000)->Unit(benchmark::kMillisecond);

}  // namespace
