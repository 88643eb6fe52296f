// The cells a pen stroke paints between two pointer positions.

#include "editor/core/PenLine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zt {
namespace {

struct LineCase {
  const char* what;
  CellPos from, to;
  std::vector<CellPos> cells;
};

TEST(PenLine, TakesEveryCellOfTheStraightLine) {
  const LineCase cases[] = {
      {"the same cell", {4, 4}, {4, 4}, {}},
      {"the next cell", {4, 4}, {5, 4}, {{5, 4}}},
      {"to the right", {1, 2}, {5, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      {"upwards", {3, 5}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},
      {"diagonal, down and left", {5, 1}, {2, 4}, {{4, 2}, {3, 3}, {2, 4}}},
      {"shallow", {0, 0}, {6, 2}, {{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
      {"steep, up and left", {2, 6}, {0, 0}, {{2, 5}, {1, 4}, {1, 3}, {1, 2}, {0, 1}, {0, 0}}},
      {"beyond the stage", {178, 0}, {181, 0}, {{179, 0}, {180, 0}, {181, 0}}},
  };
  for (const LineCase& c : cases) {
    const std::vector<CellPos> cells = PenLineCells(c.from, c.to);
    ASSERT_EQ(cells.size(), c.cells.size()) << c.what;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i].x, c.cells[i].x) << c.what << " cell " << i;
      EXPECT_EQ(cells[i].y, c.cells[i].y) << c.what << " cell " << i;
    }
  }
}

// However long the line, each cell touches the one before it, and the
// line never strays more than half a cell from the straight one.
TEST(PenLine, LongLinesHaveNoGaps) {
  const CellPos from{3, 27}, to{170, 2};
  CellPos last = from;
  for (const CellPos& cell : PenLineCells(from, to)) {
    EXPECT_LE(std::abs(cell.x - last.x), 1);
    EXPECT_LE(std::abs(cell.y - last.y), 1);
    EXPECT_NE(cell, last);
    // Distance from the ideal line, in cells, times the line's length.
    const long cross =
        static_cast<long>(to.x - from.x) * (cell.y - from.y) - static_cast<long>(to.y - from.y) * (cell.x - from.x);
    EXPECT_LE(std::abs(cross), (to.x - from.x) / 2 + 1) << cell.x << "," << cell.y;
    last = cell;
  }
  EXPECT_EQ(last, to);
}

} // namespace
} // namespace zt
