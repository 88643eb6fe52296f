#pragma once
// One edit of the document: a named set of cell changes and value changes.
// A cell change keeps the stage it belongs to and the code before and after,
// in five bytes, so a long history costs little memory.

#include "document/StageGrid.h"
#include "editor/core/ValueChange.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace zt {

struct CellChange {
  std::uint8_t stage = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  TileCode before = 0;
  TileCode after = 0;
  bool operator==(const CellChange&) const = default;
};

struct WorldCellChange {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  WorldCode before = 0;
  WorldCode after = 0;
  bool operator==(const WorldCellChange&) const = default;
};

struct DocumentEdit {
  std::string name; // the step's name in the history ("ペン", "塗りつぶし", ...)
  std::vector<CellChange> cells;
  std::vector<WorldCellChange> world;
  std::vector<ValueChange> values; // parameters, lines, stage type, name

  bool empty() const { return cells.empty() && world.empty() && values.empty(); }
  // Whether the edit changes a value of one of these kinds.
  bool ChangesAny(std::initializer_list<ValueKind> kinds) const;
  // The edit that takes the document back: before and after swapped, in
  // reverse order, so a cell changed twice ends at its first value.
  DocumentEdit Inverse() const;
  // Bytes this edit holds, for the history's memory figure.
  std::size_t MemoryUse() const;
};

// The changes between two states of one stage, in column order.
std::vector<CellChange> StageChanges(const StageGrid& before, const StageGrid& after, int stage);
// The changes between two states of the used world-map part.
std::vector<WorldCellChange> WorldChanges(const WorldMapGrid& before, const WorldMapGrid& after);

} // namespace zt
