#pragma once
// Input logs: lines "COUNT KEYS" that hold KEYS for COUNT frames. KEYS is "-"
// for none or letters of L R U D J F; "#" starts a comment; blank lines are
// skipped.

#include "play/core/Units.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zt::play {

struct InputRun {
  std::uint32_t count = 0;
  Keys keys = 0;
  bool operator==(const InputRun&) const = default;
};

struct InputLog {
  std::vector<InputRun> runs;
  std::uint64_t Frames() const;
  // The keys of every frame, in order.
  std::vector<Keys> Expand() const;
};

struct InputLogResult {
  InputLog log;
  int badLine = 0;   // 1-based number of the first bad line, 0 when all are good
  std::string error; // what is wrong with it
};

InputLogResult ParseInputLog(std::string_view text);

// The letters of a key set ("-" for none), in the order L R U D J F.
std::string KeysText(Keys keys);
// Frames as a log, equal neighbours joined into one line each.
std::string WriteInputLog(const std::vector<Keys>& frames);

} // namespace zt::play
