/*
 * Runs the registered Google Benchmark suite through a reporter that records each benchmark's real
 * time as results are reported, then prints one ratio line per requested pair once every run has
 * finished. CollectingReporter keeps two maps: plain iteration runs keyed by full benchmark name,
 * and median aggregates keyed by run name. Time prefers the median over the plain run.
 * RunInterleavedWithRatios adds the repetition and random-interleaving flags only when the caller
 * gave none, then hands the extended argument list to RunWithRatios.
 */
#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace zt::bench {
namespace {

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, every repetition is an iteration run under the same name, so this keeps
      // only the last one reported. Times are in each benchmark's own display unit, so the two
      // sides of a pair must share a unit.
      if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
      else if (run.aggregate_name == "median") medians[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    // The base reporter still prints the usual table, so collecting adds to the output instead of
    // replacing it.
    ConsoleReporter::ReportRuns(runs);
  }
  // The median of the repetitions where there were any, else the one run.
  const double* Time(const std::string& name) const {
    if (const auto median = medians.find(name); median != medians.end()) return &median->second;
    if (const auto time = times.find(name); time != times.end()) return &time->second;
    return nullptr;
  }

 private:
  std::map<std::string, double> times;
  std::map<std::string, double> medians;
};

// Matches by prefix, so "--benchmark_repetitions=3" counts as well as the bare flag; argv[0], the
// program name, is skipped.
bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
  return false;
}

} // namespace

int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  for (const auto& [name, baseline] : pairs) {
    const double* a = reporter.Time(name);
    const double* b = reporter.Time(baseline);
    // A pair is skipped without a message when either side did not run, for example because a
    // filter left it out, or when the baseline time is not positive.
    if (!a || !b || *b <= 0) continue;
    // A benchmark at 30 ns against a baseline at 20 ns prints 1.50 x.
    std::printf("%-40s %8.2f x %s\n", name.c_str(), *a / *b, baseline.c_str());
  }
  benchmark::Shutdown();
  return 0;
}

int RunInterleavedWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs,
                             int repetitions) {
  // These strings must outlive the call below, because arguments holds pointers into their
  // buffers.
  std::vector<std::string> added;
  if (!HasFlag(argc, argv, "--benchmark_repetitions"))
    added.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
  if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
    added.push_back("--benchmark_enable_random_interleaving=true");
  std::vector<char*> arguments(argv, argv + argc);
  for (std::string& flag : added) arguments.push_back(flag.data());
  // The trailing null keeps argv[argc] null, as it is for main; the count passed on leaves it out.
  arguments.push_back(nullptr);
  return RunWithRatios(static_cast<int>(arguments.size()) - 1, arguments.data(), pairs);
}

} // namespace zt::bench
