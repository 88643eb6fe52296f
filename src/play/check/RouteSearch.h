#pragma once
// A route to the star found by playing the real core forward: best first
// (A*), short presses of keys as the moves, guided by the steps left on the
// cell grid, with a closed set over a coarse grid of positions.

#include "play/check/Reachability.h"
#include "play/core/PlayStage.h"
#include "play/core/PlayState.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace zt::play {

struct SearchLimits {
  std::chrono::milliseconds time{10'000};
  std::size_t memoryBytes = std::size_t{768} << 20; // states kept at once
};

struct SearchResult {
  std::optional<std::vector<Keys>> route; // every frame's keys, when found
  std::uint64_t nodes = 0;                // states expanded
  std::size_t peakBytes = 0;              // largest memory the kept states took
  bool outOfMemory = false;
  bool exhausted = false; // every state the grid of positions tells apart was tried
};

// `cancelled`, polled now and then, stops the search early (nullptr: never).
SearchResult SearchRoute(const PlayStage& stage, const Reachability& reach, const PlayState& start,
                         const SearchLimits& limits, const std::atomic<bool>* cancelled = nullptr);

} // namespace zt::play
