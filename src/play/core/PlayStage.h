#pragma once
// The static side of one stage: its cells and what each cell is, the rules
// of the page, where the actors start and the pipes. It never changes while
// playing, so the changing state stays small and cheap to copy.

#include "play/core/PageValues.h"
#include "play/core/Rules.h"
#include "play/core/Units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zt::play {

// What a cell is for the hero, as bits.
enum CellFlag : std::uint16_t {
  kSolid = 1u << 0,
  kWater = 1u << 1,
  kSpike = 1u << 2,
  kCoin = 1u << 3,
  kStar = 1u << 4,
  kMessage = 1u << 5,
  kQuestion = 1u << 6,  // a ?-block not yet hit
  kBlock1 = 1u << 7,    // broken by helmet, tail, drill and blasts
  kHardBlock = 1u << 8, // broken by the drill only
  kSlippery = 1u << 9,
  kPipe = 1u << 10, // either cell of a pipe's mouth
  kChangeable = kCoin | kQuestion | kBlock1 | kHardBlock | kSlippery,
};

struct Spawn {
  char tile;
  std::int16_t x; // cell
  std::int16_t y;
};

struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

class PlayStage {
 public:
  Rules rules;
  std::vector<Spawn> spawns; // actors by column, then row
  Cell start;                // where the hero starts
  bool hasStar = false;

  char Tile(int x, int y) const { return x >= 0 && x < kColumns && y >= 0 && y < kRows ? tiles_[Index(x, y)] : '.'; }
  // The flags of a cell as the stage begins; the sides are walls, above and
  // below the stage is open air.
  std::uint16_t Flags(int x, int y) const {
    if (x < 0 || x >= kColumns) return kSolid;
    if (y < 0 || y >= kRows) return 0;
    return flags_[Index(x, y)];
  }
  static int Index(int x, int y) { return y * kColumns + x; }

  // The other pipe of the same number, for a warp; nullopt when there is none.
  std::optional<Cell> WarpTarget(Cell pipe) const;
  // The pipe (its left cell) a cell belongs to.
  std::optional<Cell> PipeAt(int x, int y) const;
  // 1 to 4 for a pipe's number.
  int PipeNumber(Cell pipe) const { return Tile(pipe.x, pipe.y) - 'u' + 1; }

 private:
  friend PlayStage BuildStage(const PageValues&, int, std::optional<Cell>);
  std::array<char, kColumns * kRows> tiles_{};
  std::array<std::uint16_t, kColumns * kRows> flags_{};
};

// Stage 1 to 4 of the page; `start` puts the hero there instead of at "A".
PlayStage BuildStage(const PageValues& page, int stage, std::optional<Cell> start = std::nullopt);

// The map row y of a stage as its 180 characters; "." for what the page lacks.
std::array<char, kColumns> StageRow(const PageValues& page, int stage, int y);

} // namespace zt::play
