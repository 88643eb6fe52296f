/*
 * Tests the text view of a stage map. FillTextMap turns the current stage into 30 rows of 180
 * characters plus a final empty line. CommitTextMap reads such rows back into cells and returns an
 * error naming the first missing row. It can also report whether any cell changed.
 */
#include "formats/TextMap.h"

#include "document/StageDocument.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(TextMap, FillGivesThirtyRowsAndAnEmptyLine) {
  StageDocument doc;
  doc.currentStage = 1;
  doc.SetCell(0, 0, 1);
  doc.SetCell(179, 29, 255);
  const auto lines = FillTextMap(doc);
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0].size(), 180u);
  EXPECT_EQ(lines[0][0], 'A');
  // Cell (179,29) is the last one in the 30 by 180 grid, at the end of the last row.
  EXPECT_EQ(lines[29][179], '0');
  EXPECT_EQ(lines[30], "");
}

TEST(TextMap, CommitTakesEveryCharacterAndReportsChanges) {
  StageDocument doc;
  std::vector<std::string> lines(30, std::string(180, '.'));
  lines[3] = std::string(200, 'a'); // only the first 180 count
  lines[4] = "AB";                  // the rest of the row is unknown
  bool changed = false;
  EXPECT_FALSE(CommitTextMap(doc, lines, &changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(doc.GetCell(179, 3), 27);
  EXPECT_EQ(doc.GetCell(1, 4), 2);
  EXPECT_EQ(doc.GetCell(2, 4), 255);
  EXPECT_FALSE(CommitTextMap(doc, lines, &changed));
  // The second commit stores the same values, so the changed flag is cleared.
  EXPECT_FALSE(changed); // the same text again changes nothing
}

TEST(TextMap, AMissingLineStopsTheCommitAndKeepsWhatWasStored) {
  StageDocument doc;
  std::vector<std::string> lines(20, std::string(180, 'z'));
  const auto error = CommitTextMap(doc, lines);
  ASSERT_TRUE(error);
  // Twenty lines give rows 0 to 19, so the error names row 20.
  EXPECT_EQ(error->y, 20);
  EXPECT_EQ(error->Message(), "マップのテキストエラー\r\n0,20");
  // Rows read before the error keep their new values, and row 20 stays as it was.
  EXPECT_EQ(doc.GetCell(5, 19), 52);
  EXPECT_EQ(doc.GetCell(5, 20), 0);
}

} // namespace
} // namespace zt
