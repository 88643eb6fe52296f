/*
 * Decides a stage's verdict in two steps of rising cost. A cell-grid reachability test can prove
 * the star out of reach and list where the hero could get. Otherwise a forward search over the
 * real core looks for a route, and RouteClears replays that route before it is trusted. Each
 * return path stamps the elapsed time and carries either a route as an input log or a reason.
 */
#include "play/check/StageCheck.h"

#include "play/core/InputLog.h"
#include "play/core/Simulation.h"

#include <chrono>

namespace zt::play {

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Clearable: return "clearable";
    case Verdict::Impossible: return "impossible";
    case Verdict::Unknown: return "unknown";
  }
  // Reached only when `verdict` holds a value outside the three enumerators; the caller then gets
  // an empty name.
  return "";
}

bool RouteClears(const PlayStage& stage, const std::vector<Keys>& frames) {
  // Replays from a fresh start with no search state, so only the outcome after every frame has
  // played decides.
  PlayState state = StartStage(stage);
  for (const Keys keys : frames) Step(stage, state, keys);
  return state.outcome == Outcome::Clear;
}

StageVerdict CheckStage(const PageValues& page, int stageNumber, const CheckOptions& options) {
  const auto began = std::chrono::steady_clock::now();
  StageVerdict verdict;
  verdict.stage = stageNumber;
  const PlayStage stage = BuildStage(page, stageNumber, options.from);
  const Reachability reach(stage);
  // Every return goes through this, so the time reported covers the reachability test as well as
  // the search.
  const auto finish = [&] {
    verdict.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    return verdict;
  };
  if (!reach.StarReachable()) {
    verdict.verdict = Verdict::Impossible;
    verdict.reason = reach.Reason();
    // Cells are gathered row by row, left to right, and only for an impossible stage.
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x)
        if (reach.Reachable(x, y)) verdict.reachable.push_back({x, y});
    return finish();
  }
  SearchLimits limits = options.limits;
  // The reachability time comes off the search's budget, so the whole check keeps to the time
  // asked: 10000 ms allowed with 120 ms spent leaves 9880 ms.
  limits.time -= std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
  const SearchResult search = SearchRoute(stage, reach, StartStage(stage), limits, options.cancelled);
  verdict.nodes = search.nodes;
  verdict.peakBytes = search.peakBytes;
  // A route that fails its replay leaves the verdict Unknown, with its own reason.
  if (search.route && RouteClears(stage, *search.route)) {
    verdict.verdict = Verdict::Clearable;
    verdict.frames = static_cast<std::uint32_t>(search.route->size());
    verdict.route = WriteInputLog(*search.route);
  } else if (search.route) {
    verdict.reason = "a route was found but did not replay to the star";
  } else if (search.exhausted) {
    verdict.reason = "no route found: every way the search tells apart ends short of the star";
  } else if (search.outOfMemory) {
    verdict.reason = "the search reached its memory bound";
  } else if (options.cancelled && options.cancelled->load()) {
    verdict.reason = "the check was cancelled";
  } else {
    verdict.reason = "the time ran out";
  }
  return finish();
}

} // namespace zt::play
