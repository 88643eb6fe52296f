/*
 * Converts a time-out option's seconds to whole milliseconds, rejecting text that is not a number
 * greater than 0 and at most 86400. The test !(value > 0) also rejects NaN.
 */
#include "app/cli/CliEventLoop.h"

#include "app/cli/CliArguments.h"

#include <charconv>
#include <cmath>

namespace zt::cli {

int TimeoutMilliseconds(const std::string& option, const std::string& seconds) {
  // Read whatever the locale's decimal mark is: "0.5" everywhere.
  double value = 0;
  const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
  if (error != std::errc{} || end != seconds.data() + seconds.size() || !(value > 0) || value > 86400)
    throw UsageError("--" + option + " needs a positive number of seconds");
  // For example, 2.5 gives 2500, while 0.0004 rounds to 0 and is raised to 1 so that no time-out
  // is ever zero.
  return std::max(1, static_cast<int>(std::lround(value * 1000)));
}

} // namespace zt::cli
