// The benchmark program's main: runs every benchmark, then prints the
// ratio of each measured subject to its baseline. Benchmarks named
// "Ratio/<Group>/Baseline" are the denominators of the others named
// "Ratio/<Group>/<Subject>".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median stands for the benchmark.
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
            std::string name = run.benchmark_name();
            if (name.rfind("Ratio/", 0) != 0) continue;
            // The run's name carries what it measured and how it was summed up.
            for (const std::string suffix : {"_median", "/real_time"})
                if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
            std::size_t slash = name.find('/', 6);
            if (slash == std::string::npos) continue;
            std::string group = name.substr(6, slash - 6), subject = name.substr(slash + 1);
            Times[group][subject] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios() const {
        std::printf("\nRatios (time of subject / time of baseline):\n");
        for (const auto& [group, subjects] : Times) {
            auto base = subjects.find("Baseline");
            if (base == subjects.end() || base->second <= 0) continue;
            for (const auto& [subject, time] : subjects)
                if (subject != "Baseline") std::printf("  %-28s %-24s %6.2fx\n", group.c_str(), subject.c_str(), time / base->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> Times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
