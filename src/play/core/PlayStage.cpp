/*
 * Builds a stage from a page's values. Each row comes from up to three 60-character parts. One
 * pass over each row records every cell's character and flags, the first start mark, whether a
 * star exists, and the actors to spawn. Two more passes over the same row then widen pipe mouths
 * and spread water leftwards. PipeAt and WarpTarget answer pipe questions later from the stored
 * tiles and flags.
 */
#include "play/core/PlayStage.h"

#include "play/core/TileKinds.h"

#include <algorithm>
#include <string>

namespace zt::play {

// Part 0 fills columns 0 to 59, part 1 fills 60 to 119, and part 2 fills 120 to 179. A missing or
// short part leaves '.'; for example, character 5 of part 1 lands in column 65.
std::array<char, kColumns> StageRow(const PageValues& page, int stage, int y) {
  std::array<char, kColumns> row;
  row.fill('.');
  for (int part = 0; part < 3; ++part) {
    const std::string name = "map" + std::to_string(part) + "-" + std::to_string(y) + MapRowSuffix(stage);
    const std::string_view text = page.Text(name);
    for (std::size_t i = 0; i < 60 && i < text.size(); ++i) row[static_cast<std::size_t>(part) * 60 + i] = text[i];
  }
  return row;
}

namespace {

std::uint16_t FlagsOfTile(char tile, const Rules& rules) {
  switch (TileKindOf(tile)) {
    case TileKind::Block1: return kSolid | kBlock1;
    case TileKind::HardBlock: return kSolid | kHardBlock;
    case TileKind::Question: return kSolid | kQuestion;
    // Slippery cells get kSlippery only when the rules say they break; otherwise they are plain
    // solid ground.
    case TileKind::Slippery: return rules.slipperyBreaks ? kSolid | kSlippery : kSolid;
    case TileKind::Pipe: return kSolid | kPipe;
    case TileKind::FireBarPivot: return kSolid;
    case TileKind::Water: return kWater;
    case TileKind::Spike: return kSpike;
    case TileKind::Coin: return kCoin;
    case TileKind::Star: return kStar;
    case TileKind::Message: return kMessage;
    case TileKind::Actor:
    case TileKind::Empty: return 0;
  }
  return 0;
}

// An enemy or a coin placed just left of water is in water too; the rule
// carries on leftwards along a row of them.
bool TakesWaterFromRight(char tile) { return tile == '9' || IsEnemyTile(tile); }

} // namespace

PlayStage BuildStage(const PageValues& page, int stage, std::optional<Cell> start) {
  PlayStage built;
  built.rules = ReadRules(page, stage);
  bool foundStart = false;
  for (int y = 0; y < kRows; ++y) {
    const std::array<char, kColumns> row = StageRow(page, stage, y);
    for (int x = 0; x < kColumns; ++x) {
      const char tile = row[static_cast<std::size_t>(x)];
      const int at = PlayStage::Index(x, y);
      built.tiles_[static_cast<std::size_t>(at)] = tile;
      built.flags_[static_cast<std::size_t>(at)] = FlagsOfTile(tile, built.rules);
      // Cells are scanned row by row, left to right, so the first 'A' in that order is the start.
      if (tile == 'A' && !foundStart) {
        built.start = {x, y};
        foundStart = true;
      }
      if (tile == '8') built.hasStar = true;
      const TileKind kind = TileKindOf(tile);
      // A fire bar pivot is both a solid cell and a spawn.
      if (kind == TileKind::Actor || kind == TileKind::FireBarPivot)
        built.spawns.push_back({tile, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    }
    // The right cell of a pipe's mouth is pipe too; water spreads leftwards.
    for (int x = 0; x + 1 < kColumns; ++x) {
      auto& right = built.flags_[static_cast<std::size_t>(PlayStage::Index(x + 1, y))];
      // Only an otherwise empty right neighbour becomes pipe. Example: a pipe tile at column 10
      // with '.' at column 11 makes column 11 solid pipe as well.
      if (TileKindOf(row[static_cast<std::size_t>(x)]) == TileKind::Pipe && right == 0) right = kSolid | kPipe;
    }
    // Going right to left lets water pass along a run. If column 20 is water and columns 19 and 18
    // hold '9' and an enemy, both get water.
    for (int x = kColumns - 2; x >= 0; --x) {
      auto& here = built.flags_[static_cast<std::size_t>(PlayStage::Index(x, y))];
      const auto right = built.flags_[static_cast<std::size_t>(PlayStage::Index(x + 1, y))];
      if ((right & kWater) && TakesWaterFromRight(row[static_cast<std::size_t>(x)])) here |= kWater;
    }
  }
  // An explicit start overrides the 'A' found in the map.
  if (start) built.start = *start;
  // The sort is stable, and cells were scanned with rows outside and columns inside, so spawns in
  // one column stay in top-to-bottom order.
  std::stable_sort(built.spawns.begin(), built.spawns.end(), [](const Spawn& a, const Spawn& b) { return a.x < b.x; });
  return built;
}

std::optional<Cell> PlayStage::PipeAt(int x, int y) const {
  if (!(Flags(x, y) & kPipe)) return std::nullopt;
  if (TileKindOf(Tile(x, y)) == TileKind::Pipe) return Cell{x, y};
  // A pipe flag on a non-pipe tile can only be the mouth's right cell, set while building, so it
  // maps to its left neighbour.
  return Cell{x - 1, y};
}

std::optional<Cell> PlayStage::WarpTarget(Cell pipe) const {
  const char tile = Tile(pipe.x, pipe.y);
  // The first other cell with the same character, row by row, is the target.
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      if (Tile(x, y) == tile && Cell{x, y} != pipe) return Cell{x, y};
  return std::nullopt;
}

} // namespace zt::play
