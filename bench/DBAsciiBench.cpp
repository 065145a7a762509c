// The dataset text export and import of 100,000 rows x 10 columns, against
// the sqlite3 shell's CSV export and .import of the same data in the same
// run (the baselines of the printed ratios). Without the shell (Debian's
// sqlite3 package) its side is skipped with a note. Real time is measured:
// the shell works in a process of its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/KELTDBAscii.h"
#include "host/data/DataSource.h"
#include "host/data/SqliteDriver.h"
#include "host/data/Table.h"

using namespace tamarin;

namespace {

constexpr int kRows = 100000;
constexpr const char* kColumns =
    "(ID INTEGER PRIMARY KEY, N1 INTEGER, N2 INTEGER, R1 REAL, T1 VARCHAR(20), T2 VARCHAR(20), T3 VARCHAR(20), "
    "T4 VARCHAR(20), T5 VARCHAR(20), T6 VARCHAR(20))";

// source: kRows rows; target: the same columns, emptied before each import.
// rows.csv: the rows as TKELDBAscii writes them with ',' (which the shell
// reads as CSV: no value holds a comma or a quote).
struct TBenchFiles {
    TBenchFiles() {
        char tmpl[] = "/tmp/tamarin-bench-XXXXXX";
        Folder = ::mkdtemp(tmpl);
        Db = Folder + "/rows.db";
        Csv = Folder + "/rows.csv";
        Out = Folder + "/out.csv";
        auto db = CreateSqliteDatabase(Db);
        db->Execute(std::string("CREATE TABLE source ") + kColumns);
        db->Execute(std::string("CREATE TABLE target ") + kColumns);
        db->StartTransaction();
        for (std::int64_t i = 1; i <= kRows; ++i) {
            TFieldValues row{i, i * 3, i % 97, double(i) / 4};
            for (int t = 1; t <= 6; ++t) row.push_back("text " + std::to_string(t) + " of " + std::to_string(i));
            db->Execute("INSERT INTO source VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
        }
        db->Commit();
    }
    ~TBenchFiles() { std::filesystem::remove_all(Folder); }
    std::string Folder, Db, Csv, Out;
};

const TBenchFiles& Files() {
    static const TBenchFiles files;
    return files;
}

// A table on name with an exporter over all its columns.
struct TAsciiOnTable {
    TAsciiOnTable(const std::string& tableName, const std::string& fileName) {
        Table.SetDatabaseName(Files().Db);
        Table.SetTableName(tableName);
        Source.SetDataSet(&Table);
        Ascii.SetDataSource(&Source);
        Ascii.SetFilename(fileName);
        Ascii.SetDelimiter(',');
        Ascii.Refreshfields();
    }
    ~TAsciiOnTable() { Ascii.SetDataSource(nullptr); }
    TTable Table{nullptr};
    TDataSource Source{nullptr};
    TKELDBAscii Ascii{nullptr};
};

void EmptyTarget() { OpenSqliteDatabase(Files().Db, TDriverOpenMode::ReadWrite)->Execute("DELETE FROM target"); }

bool HaveShell() {
    static const bool have = std::system("sqlite3 -version > /dev/null 2>&1") == 0;
    return have;
}

// Runs the shell on the database; the paths are the benchmark's own.
void RunShell(benchmark::State& state, const std::string& args) {
    const std::string command = "sqlite3 '" + Files().Db + "' " + args;
    if (std::system(command.c_str()) != 0) state.SkipWithError(("sqlite3 failed: " + command).c_str());
}

bool SkipWithoutShell(benchmark::State& state) {
    if (HaveShell()) return false;
    std::fprintf(stderr, "note: the sqlite3 shell is not installed; its side of the comparison is skipped\n");
    state.SkipWithError("no sqlite3 shell");
    return true;
}

void BM_ShellExport(benchmark::State& state) {
    if (SkipWithoutShell(state)) return;
    for (auto _ : state) RunShell(state, "-csv 'SELECT * FROM source' > '" + Files().Out + "'");
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AsciiExport(benchmark::State& state) {
    TAsciiOnTable on("source", Files().Csv);
    for (auto _ : state) on.Ascii.DoExport();
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ShellImport(benchmark::State& state) {
    if (SkipWithoutShell(state)) return;
    if (!std::filesystem::exists(Files().Csv)) TAsciiOnTable("source", Files().Csv).Ascii.DoExport();
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTarget();
        state.ResumeTiming();
        RunShell(state, "'.import --csv " + Files().Csv + " target'");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AsciiImport(benchmark::State& state) {
    if (!std::filesystem::exists(Files().Csv)) TAsciiOnTable("source", Files().Csv).Ascii.DoExport();
    TAsciiOnTable on("target", Files().Csv);
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTarget();
        state.ResumeTiming();
        on.Ascii.DoImport();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_ShellExport)->Name("Ratio/Export 100000x10/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AsciiExport)->Name("Ratio/Export 100000x10/TKELDBAscii")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShellImport)->Name("Ratio/Import 100000x10/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AsciiImport)->Name("Ratio/Import 100000x10/TKELDBAscii")->Unit(benchmark::kMillisecond)->UseRealTime();
