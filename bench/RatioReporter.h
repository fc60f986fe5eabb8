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
                if (run.repetitions == 1)
                    m_rounds[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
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
        printRoundRatios();
    }

    // Benchmarks timed in turns (RegisterInTurns): each round's run against
    // the floor timed beside it, and the median of those, which a slow or
    // quick moment of the machine between the two bears on least.
    void printRoundRatios() const
    {
        bool header = false;
        for (const Ratio& r : m_ratios) {
            const auto run = m_rounds.find(r.run);
            const auto floor = m_rounds.find(r.floor);
            if (run == m_rounds.end() || floor == m_rounds.end() || run->second.size() < 2
                || run->second.size() != floor->second.size())
                continue;
            if (!header)
                std::printf("\nin turns, each round's run / the floor beside it, and their median:\n");
            header = true;
            const double scale = unitScale(r.floor) / unitScale(r.run);
            std::vector<double> ratios;
            std::printf("  %-28s", r.label.c_str());
            for (std::size_t i = 0; i < run->second.size(); ++i) {
                ratios.push_back(run->second[i] / (floor->second[i] * scale));
                std::printf(" %6.2f", ratios.back());
            }
            std::sort(ratios.begin(), ratios.end());
            const std::size_t n = ratios.size();
            std::printf("   median %6.2f\n", n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2);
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
    std::map<std::string, std::vector<double>> m_rounds;  // in the order timed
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
