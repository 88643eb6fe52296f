/*
 * Turns the kernel's cumulative cpu counters into a load percentage. ParseCpuTimes finds the
 * aggregate "cpu " line and sums its first eight counters into total, and idle plus iowait into
 * idle. Sample reads the file, parses it and compares the result with the reading kept from its
 * previous call.
 */
#include "app/cpu/core/CpuLoadSampler.h"

#include "formats/FileError.h"
#include "formats/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace zt {
namespace {

// user, nice, system, idle, iowait, irq, softirq, steal; the guest counters
// that may follow are included in user and nice.
constexpr int kCountedFields = 8;
constexpr int kIdleField = 3;
constexpr int kIoWaitField = 4;

} // namespace

std::optional<CpuTimes> ParseCpuTimes(std::string_view procStat) {
  std::size_t lineStart = 0;
  while (lineStart < procStat.size()) {
    // find returns npos on a last line that has no newline; min clamps that to the end of the
    // text.
    const std::size_t lineEnd = std::min(procStat.find('\n', lineStart), procStat.size());
    const std::string_view line = procStat.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (!line.starts_with("cpu ")) continue;

    CpuTimes times;
    int fields = 0;
    // Skips the four characters of "cpu " that starts_with just matched.
    const char* at = line.data() + 4;
    const char* const end = line.data() + line.size();
    while (fields < kCountedFields) {
      while (at != end && *at == ' ') ++at;
      std::uint64_t value = 0;
      const auto [next, error] = std::from_chars(at, end, value);
      // Stops at the end of the line or at any non-number, so a line with fewer than eight
      // counters is still accepted.
      if (error != std::errc()) break;
      at = next;
      times.total += value;
      if (fields == kIdleField || fields == kIoWaitField) times.idle += value;
      ++fields;
    }
    // Requires at least the idle counter, that is fields 0 to 3.
    if (fields <= kIdleField) return std::nullopt;
    return times;
  }
  return std::nullopt;
}

CpuLoadSampler::CpuLoadSampler(std::string statPath) : statPath_(std::move(statPath)) {}

int CpuLoadSampler::Sample() {
  std::optional<CpuTimes> now;
  try {
    now = ParseCpuTimes(ReadFileBytes(statPath_));
  } catch (const FileError&) {}
  if (!now) return 0;

  // The new reading becomes the baseline before the checks below, so a total that did not grow
  // still replaces the previous reading.
  const std::optional<CpuTimes> previous = std::exchange(previous_, now);
  if (!previous || now->total <= previous->total) return 0;
  const double idle = static_cast<double>(now->idle) - static_cast<double>(previous->idle);
  const double total = static_cast<double>(now->total - previous->total);
  // For example, idle up by 30 out of a total up by 200 gives 100 - 15 = 85.
  const double load = std::trunc(100.0 - idle / total * 100.0);
  return static_cast<int>(std::clamp(load, 0.0, 100.0));
}

} // namespace zt
