// Navigation of a TTable over a million rows costs per step what it costs
// over a thousand: Last then Prior x 1000, and First then Next x 1000 from
// either end, against the same walk over a table of 1000 rows (the
// baseline of the printed ratios).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/data/SqliteDriver.h"
#include "host/data/Table.h"

using namespace tamarin;

namespace {

// A database with a table of n rows (and an index on NAME) in a temporary
// folder, removed afterwards.
struct TBenchDatabase {
    explicit TBenchDatabase(int rows) {
        char tmpl[] = "/tmp/tamarin-bench-XXXXXX";
        Folder = ::mkdtemp(tmpl);
        Path = Folder + "/rows.db";
        auto db = CreateSqliteDatabase(Path);
        db->Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY, NAME VARCHAR(20), N INTEGER)");
        db->StartTransaction();
        for (int i = 0; i < rows; ++i)
            db->Execute("INSERT INTO t (NAME, N) VALUES (?, ?)", {"name " + std::to_string((std::int64_t(i) * 7919) % rows),
                                                                  std::int64_t(i)});
        db->Commit();
        db->Execute("CREATE INDEX t_name ON t (NAME)");
    }
    ~TBenchDatabase() { std::filesystem::remove_all(Folder); }
    std::string Folder, Path;
};

const TBenchDatabase& MillionRows() {
    static const TBenchDatabase db(1000000);
    return db;
}
const TBenchDatabase& ThousandRows() {
    static const TBenchDatabase db(1000);
    return db;
}

std::unique_ptr<TTable> OpenTable(const TBenchDatabase& db, const char* order) {
    auto t = std::make_unique<TTable>(nullptr);
    t->SetDatabaseName(db.Path);
    t->SetTableName("t");
    t->SetIndexFieldNames(order);
    t->Open();
    return t;
}

void LastThenPrior(benchmark::State& state, const TBenchDatabase& db, const char* order) {
    auto t = OpenTable(db, order);
    for (auto _ : state) {
        t->Last();
        for (int i = 0; i < 1000; ++i) t->Prior();
        benchmark::DoNotOptimize(t->FieldByName("N")->AsLargeInt());
    }
}

void FirstThenNext(benchmark::State& state, const TBenchDatabase& db, const char* order) {
    auto t = OpenTable(db, order);
    for (auto _ : state) {
        t->First();
        for (int i = 0; i < 1000; ++i) t->Next();
        benchmark::DoNotOptimize(t->FieldByName("N")->AsLargeInt());
    }
}

void BM_Baseline(benchmark::State& state) { LastThenPrior(state, ThousandRows(), ""); }
void BM_MillionLastThenPrior(benchmark::State& state) { LastThenPrior(state, MillionRows(), ""); }
void BM_MillionFirstThenNext(benchmark::State& state) { FirstThenNext(state, MillionRows(), ""); }
void BM_MillionByNameLastThenPrior(benchmark::State& state) { LastThenPrior(state, MillionRows(), "NAME"); }
void BM_MillionByNameFirstThenNext(benchmark::State& state) { FirstThenNext(state, MillionRows(), "NAME"); }

}  // namespace

BENCHMARK(BM_Baseline)->Name("Ratio/TableSteps/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionLastThenPrior)->Name("Ratio/TableSteps/MillionLastThenPrior")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionFirstThenNext)->Name("Ratio/TableSteps/MillionFirstThenNext")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionByNameLastThenPrior)->Name("Ratio/TableSteps/MillionByNameLastThenPrior")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionByNameFirstThenNext)->Name("Ratio/TableSteps/MillionByNameFirstThenNext")->Unit(benchmark::kMillisecond);
