#include "app/cli/CliEventLoop.h"

#include "app/cli/CliArguments.h"

#include <cmath>
#include <cstdlib>

namespace zt::cli {

int TimeoutMilliseconds(const std::string& option, const std::string& seconds) {
  char* end = nullptr;
  const double value = std::strtod(seconds.c_str(), &end);
  if (seconds.empty() || *end != '\0' || !(value > 0) || value > 86400)
    throw UsageError("--" + option + " needs a positive number of seconds");
  return std::max(1, static_cast<int>(std::lround(value * 1000)));
}

} // namespace zt::cli
