#pragma once

// The console's report of a benchmark program that also prints, at the end,
// each measured run against its floor: the fastest repetition of each (the
// one the machine's other load disturbed least), and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelva::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of benchmark names: (the run, its floor), under a label.
    struct Ratio {
        std::string label;
        std::string run;
        std::string floor;
    };

    explicit RatioReporter(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const auto [at, added] = m_best.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            if (!added)
                at->second = std::min(at->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        std::printf("\nfastest repetition, real time:\n");
        for (const Ratio& r : m_ratios) {
            const auto run = m_best.find(r.run);
            const auto floor = m_best.find(r.floor);
            if (run != m_best.end() && floor != m_best.end())
                std::printf("  %-28s %9.1f ms / %8.1f ms = %6.2f\n", r.label.c_str(), run->second, floor->second,
                            run->second / floor->second);
        }
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_best;
};

// Runs the registered benchmarks with Google Benchmark's arguments and
// prints the ratios after them; 1 on an argument it does not know.
inline int RunWithRatios(int& argc, char** argv, std::vector<RatioReporter::Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zelva::bench
