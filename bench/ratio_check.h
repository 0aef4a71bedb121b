#pragma once
// Ratios between the times of one run: the console report as usual, and the median time per
// iteration of every benchmark (its name with its arguments) over all repetitions, so that a
// ratio holds with --benchmark_repetitions as without. A check fails above its limit, and
// when a run it needs ended in an error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name +
                                     (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.run_type != Run::RT_Iteration) {
                // Means and deviations would count as times of their own; the median stands
                // in for the repetitions when only aggregates are reported.
                if (run.aggregate_name == "median") {
                    medians_[name] = run.GetAdjustedRealTime();
                }
                continue;
            }
            if (run.error_occurred) {
                failed_.push_back(name);
            } else {
                times_[name].push_back(run.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints the ratio of the median times of `big` and `small`; false when it exceeds
    // `limit` or a run failed. A benchmark left out by a filter is only reported.
    bool Check(const std::string& what, const std::string& big, const std::string& small,
               double limit) const {
        for (const std::string& name : {big, small}) {
            if (std::find(failed_.begin(), failed_.end(), name) != failed_.end()) {
                std::printf("%s: %s failed\n", what.c_str(), name.c_str());
                return false;
            }
        }
        const double b = Median(big);
        const double s = Median(small);
        if (b <= 0 || s <= 0) {
            std::printf("%s: not measured in this run\n", what.c_str());
            return true;
        }
        const double ratio = b / s;
        const bool met = ratio <= limit;
        std::printf("%s: %.3f (limit %.2f)%s\n", what.c_str(), ratio, limit,
                    met ? "" : " -- GOAL MISSED");
        return met;
    }

  private:
    double Median(const std::string& name) const {
        const auto it = times_.find(name);
        if (it == times_.end() || it->second.empty()) {
            const auto median = medians_.find(name);
            return median != medians_.end() ? median->second : 0;
        }
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
    std::vector<std::string> failed_;
};

// Runs the benchmarks with the reporter; the checks then decide the exit code. A ratio
// compares runs that would otherwise follow one another, each on the machine of its own
// minute: by default the runs are repeated and interleaved in random order, so that both
// sides of a ratio share the machine's slow and fast phases. Flags given override that.
template <class Checks>
int RunWithRatioChecks(int argc, char** argv, Checks checks) {
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, interleaving});
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return checks(reporter) ? 0 : 1;
}
