/*
 * Builds an edit's inverse, its memory figure and its value-kind query. Also builds the diffs that
 * turn two grid states into cell changes, scanning columns left to right and each column top to
 * bottom.
 */
#include "editor/core/DocumentEdit.h"

#include <algorithm>

namespace zt {

DocumentEdit DocumentEdit::Inverse() const {
  // The reversal matters when one cell changes twice: A→B then B→C inverts to C→B then B→A, which
  // ends at A.
  DocumentEdit inverse{name, {cells.rbegin(), cells.rend()}, {world.rbegin(), world.rend()}, {}};
  for (CellChange& c : inverse.cells) std::swap(c.before, c.after);
  for (WorldCellChange& c : inverse.world) std::swap(c.before, c.after);
  inverse.values.reserve(values.size());
  for (auto c = values.rbegin(); c != values.rend(); ++c) inverse.values.push_back(Swapped(*c));
  return inverse;
}

bool DocumentEdit::ChangesAny(std::initializer_list<ValueKind> kinds) const {
  return std::ranges::any_of(
      values, [kinds](const ValueChange& change) { return std::ranges::find(kinds, KindOf(change)) != kinds.end(); });
}

std::size_t DocumentEdit::MemoryUse() const {
  // Capacities, not sizes, are counted, since that is what the vectors keep allocated.
  std::size_t bytes = sizeof(DocumentEdit) + name.capacity() + cells.capacity() * sizeof(CellChange) +
                      world.capacity() * sizeof(WorldCellChange);
  for (const ValueChange& c : values) bytes += zt::MemoryUse(c);
  return bytes;
}

std::vector<CellChange> StageChanges(const StageGrid& before, const StageGrid& after, int stage) {
  std::vector<CellChange> changes;
  for (int x = 0; x < kStageWidth; ++x)
    for (int y = 0; y < kStageHeight; ++y)
      if (before.at(x, y) != after.at(x, y))
        changes.push_back({static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                           before.at(x, y), after.at(x, y)});
  return changes;
}

std::vector<WorldCellChange> WorldChanges(const WorldMapGrid& before, const WorldMapGrid& after) {
  std::vector<WorldCellChange> changes;
  for (int x = 0; x < kWorldWidth; ++x)
    for (int y = 0; y < kWorldHeight; ++y)
      if (before.at(x, y) != after.at(x, y))
        changes.push_back(
            {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), before.at(x, y), after.at(x, y)});
  return changes;
}

} // namespace zt
