// The four texts of the map status line.

#include "editor/core/MapStatusText.h"

#include "document/StageDocument.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::PrintTo;

// One case: a label for failure messages, the view geometry (chip size in pixels, then the scroll
// column and row, then two sizes the cases keep at 640 and 480), the pointer in view pixels, and
// the four expected texts in order.
struct StatusCase {
  const char* what;
  ViewGeometry view;
  PixelPos pointer;
  std::array<std::string, 4> texts;
};

class MapStatusTextTest : public ::testing::TestWithParam<StatusCase> {};

// Every case reads the current stage, here stage 2, and passes 61 as the selected tile.
TEST_P(MapStatusTextTest, DescribesTheCellUnderThePointer) {
  StageDocument doc;
  doc.currentStage = 2;
  doc.SetCell(3, 2, 27);
  doc.SetCell(178, 29, 1);
  doc.SetCell(5, 5, kUnknownTile);
  EXPECT_EQ(MapStatusTexts(doc, GetParam().view, GetParam().pointer, 61), GetParam().texts) << GetParam().what;
}

// The cell is the pointer divided by the chip size plus the scroll, e.g. "scrolled" gives 260 / 32
// = 8, plus 170 = 178, and 300 / 32 = 9, plus 20 = 29; a cell past column 179 or row 29 still
// shows its position but "char " with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapStatusTextTest,
    ::testing::Values(
        StatusCase{
            "a tile", {32, 0, 0, 640, 480}, {100, 70}, {"pos 3,2", "char a ブロック１", "scroll 0,0", "selected 9"}},
        StatusCase{
            "an empty cell", {32, 0, 0, 640, 480}, {0, 0}, {"pos 0,0", "char . 空白", "scroll 0,0", "selected 9"}},
        StatusCase{
            "unrecognised", {16, 0, 0, 640, 480}, {80, 90}, {"pos 5,5", "char 0 Unknown", "scroll 0,0", "selected 9"}},
        StatusCase{"scrolled",
                   {32, 170, 20, 640, 480},
                   {260, 300},
                   {"pos 178,29", "char A Zarno 主人公", "scroll 170,20", "selected 9"}},
        StatusCase{"beyond the last column",
                   {32, 179, 0, 640, 480},
                   {40, 0},
                   {"pos 180,0", "char ", "scroll 179,0", "selected 9"}},
        StatusCase{
            "below the last row", {32, 0, 29, 640, 480}, {0, 33}, {"pos 0,30", "char ", "scroll 0,29", "selected 9"}}),
    test::NameFromWhat());

} // namespace
} // namespace zt
