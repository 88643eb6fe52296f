#pragma once
// The checker's answer for one stage: clearable with a route that replays to
// the star, impossible with the reason, or unknown when time ran out.

#include "play/check/RouteSearch.h"
#include "play/core/PageValues.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace zt::play {

enum class Verdict { Clearable, Impossible, Unknown };

const char* VerdictName(Verdict verdict); // "clearable", "impossible", "unknown"

struct CheckOptions {
  SearchLimits limits;
  std::optional<Cell> from; // start the hero here instead of at "A"
  const std::atomic<bool>* cancelled = nullptr;
};

struct StageVerdict {
  int stage = 1;
  Verdict verdict = Verdict::Unknown;
  std::uint32_t frames = 0; // of the route
  std::string route;        // the route as an input log
  std::string reason;       // why impossible or unknown
  std::int64_t milliseconds = 0;
  std::uint64_t nodes = 0;
  std::size_t peakBytes = 0;
  std::vector<Cell> reachable; // where the hero could be, when impossible
};

StageVerdict CheckStage(const PageValues& page, int stage, const CheckOptions& options);

// Plays `frames` from the stage's start and tells whether they clear it.
bool RouteClears(const PlayStage& stage, const std::vector<Keys>& frames);

} // namespace zt::play
