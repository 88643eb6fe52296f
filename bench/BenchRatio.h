#pragma once
// Runs the registered benchmarks and prints, after the usual table, the
// ratio of each benchmark's time to the time of its baseline.

#include <string>
#include <utility>
#include <vector>

namespace zt::bench {

// Pairs of (benchmark name, baseline name). With repetitions the ratio is
// taken between the medians.
int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs);

// The same, each benchmark repeated `repetitions` times in random order with
// the others (unless the command line says otherwise), so that a machine
// whose speed drifts during the run weighs on both sides of a ratio alike.
int RunInterleavedWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs,
                             int repetitions);

} // namespace zt::bench
