#pragma once
// The console report of Google Benchmark, followed by the ratio of each benchmark to its
// reference: the figure to quote, since both ran in the same process one after the other.
// Ratios are taken on CPU time, which for a benchmark measuring its process's CPU time counts
// every thread.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (benchmark, its reference), by their full names as the report prints them.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : pairs_(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_repetitions the median of the repetitions is taken.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration && medians_.count(run.run_name.str()) == 0)
                seconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                seconds_[run.run_name.str()] = medians_[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        for (const auto& [measured, reference] : pairs_) {
            auto a = seconds_.find(measured);
            auto b = seconds_.find(reference);
            if (a != seconds_.end() && b != seconds_.end() && b->second > 0)
                std::printf("ratio %-40s / %-40s %.3f\n", measured.c_str(), reference.c_str(),
                            a->second / b->second);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> seconds_;
    std::map<std::string, double> medians_;
};

// Runs the benchmarks registered so far and prints the ratios; the body of a benchmark's main.
inline int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
