#pragma once
// The processor load, sampled from the kernel's cumulative counters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// Jiffies of the "cpu" line of /proc/stat, summed over all processors.
struct CpuTimes {
  std::uint64_t idle = 0;  // idle and waiting for input or output
  std::uint64_t total = 0; // every state (guest time is already part of user time)
};

// The times of the "cpu" line of a /proc/stat text; nullopt when the text has
// no such line or it holds fewer than the four first counters.
std::optional<CpuTimes> ParseCpuTimes(std::string_view procStat);

class CpuLoadSampler {
 public:
  explicit CpuLoadSampler(std::string statPath = "/proc/stat");

  // The load in percent since the previous reading, truncated to a whole
  // number from 0 to 100: 100 - idle elapsed / total elapsed * 100. The first
  // reading gives 0, as does a reading in which no time has passed. A file
  // that cannot be read gives 0 and keeps the previous reading.
  int Sample();

 private:
  std::string statPath_;
  std::optional<CpuTimes> previous_;
};

} // namespace zt
