/*
 * Computes the changes of a find-and-replace across the chosen stages without writing them. It
 * also counts those changes per stage, for the notice shown before applying them.
 */
#include "editor/core/TileReplace.h"

#include "document/StageDocument.h"

#include <utility>

namespace zt {

std::vector<CellChange> ReplaceChanges(const StageDocument& doc, const TileReplace& replace) {
  std::vector<CellChange> changes;
  if (replace.from == replace.to) return changes;
  std::array<bool, kStageCount> done{};
  for (const int stage : replace.stages) {
    // std::exchange sets the stage's flag and returns its old value, so a stage listed twice, as
    // in {1, 1}, is scanned only once.
    if (stage < 0 || stage >= kStageCount || std::exchange(done[static_cast<std::size_t>(stage)], true)) continue;
    const StageGrid& grid = doc.stages[static_cast<std::size_t>(stage)];
    for (int x = 0; x < kStageWidth; ++x)
      for (int y = 0; y < kStageHeight; ++y) {
        // With an `inside` mask, cells outside it are skipped even when they hold `from`.
        if (grid.at(x, y) != replace.from || (replace.inside && !replace.inside->Has({x, y}))) continue;
        changes.push_back({static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                           replace.from, replace.to});
      }
  }
  return changes;
}

std::array<int, kStageCount> CountByStage(const std::vector<CellChange>& changes) {
  std::array<int, kStageCount> counts{};
  for (const CellChange& change : changes)
    if (change.stage < kStageCount) ++counts[change.stage];
  return counts;
}

} // namespace zt
