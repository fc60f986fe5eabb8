#pragma once

// The console's report of a benchmark program that also prints, at the end,
// each measured run against its floor: the fastest repetition of each (the
// one the machine's other load disturbed least), and their ratio. Where only
// the aggregates are reported (--benchmark_report_aggregates_only), the
// medians stand for them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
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
            if (run.error_occurred)
                continue;
            m_unit[run.run_name.function_name] = benchmark::GetTimeUnitString(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                const auto [at, added] = m_best.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
                if (!added)
                    at->second = std::min(at->second, run.GetAdjustedRealTime());
            } else if (run.aggregate_name == "median") {
                m_median[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        const bool fastest = !m_best.empty();
        const std::map<std::string, double>& times = fastest ? m_best : m_median;
        std::printf(fastest ? "\nfastest repetition, real time:\n" : "\nmedian of the repetitions, real time:\n");
        for (const Ratio& r : m_ratios) {
            const auto run = times.find(r.run);
            const auto floor = times.find(r.floor);
            if (run == times.end() || floor == times.end())
                continue;
            // The two may be timed in different units.
            const double floorTime = floor->second * unitScale(r.floor) / unitScale(r.run);
            const char* unit = m_unit.at(r.run).c_str();
            std::printf("  %-28s %9.1f %s / %8.1f %s = %6.2f\n", r.label.c_str(), run->second, unit, floorTime, unit,
                        run->second / floorTime);
        }
    }

private:
    [[nodiscard]] double unitScale(const std::string& name) const
    {
        const std::string& unit = m_unit.at(name);
        return unit == "s" ? 1e9 : unit == "ms" ? 1e6 : unit == "us" ? 1e3 : 1.0;
    }

    std::vector<Ratio> m_ratios;
    std::map<std::string, std::string> m_unit;
    std::map<std::string, double> m_best;
    std::map<std::string, double> m_median;
};

// A benchmark to be timed in turns with others (RegisterInTurns).
struct Turn {
    std::string name;
    std::function<void(benchmark::State&)> body;
};

// Registers each benchmark once a round, the rounds one after another, so a
// run and its floor take turns: a change in the machine's speed during the
// sitting falls on both alike, where repetitions of one and then of the
// other would set a slow moment of one against a quick one of the other.
// The ratios take the fastest round of each.
inline void RegisterInTurns(const std::vector<Turn>& turns, int rounds = 3)
{
    for (int round = 0; round < rounds; ++round)
        for (const Turn& turn : turns)
            benchmark::RegisterBenchmark(turn.name.c_str(), turn.body)->Unit(benchmark::kMillisecond);
}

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
