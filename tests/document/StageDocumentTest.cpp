/*
 * Checks StageDocument, which holds stage grids, a world map grid, game parameters and observer
 * callbacks. Cell access goes through the current stage index and ignores any stage or coordinate
 * outside the grids. Each accepted write is reported through onCellWritten, and SetModified calls
 * onModifiedChanged only when the flag changes. Byte-kind parameters keep their low eight bits as
 * signed values, and startup values come from the controls. ApplyDefaults resets every parameter
 * except the pattern image and the background colours.
 */
#include "document/StageDocument.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace zt {
namespace {

using P = ParamId;

TEST(StageDocument, GridIsAddressedPerCurrentStage) {
  StageDocument doc;
  doc.currentStage = 2;
  // (179, 29) is the last cell of a 180 x 30 grid; the write goes to stages[2] only, so stage 0
  // still reads 0 there.
  doc.SetCell(179, 29, 42);
  EXPECT_EQ(doc.GetCell(179, 29), 42);
  EXPECT_EQ(doc.stages[2].at(179, 29), 42);
  doc.currentStage = 0;
  EXPECT_EQ(doc.GetCell(179, 29), 0);
}

TEST(StageDocument, UnknownCodeIsStoredAsIs) {
  StageDocument doc;
  // kUnknownTile is stored as 255 unchanged, and as map text it becomes '0', the character for
  // codes with no tile.
  doc.SetCell(3, 4, kUnknownTile);
  EXPECT_EQ(doc.GetCell(3, 4), 255);
  EXPECT_EQ(TileCodeToChar(doc.GetCell(3, 4)), '0');
}

TEST(StageDocument, OutOfRangeAccessIsHarmless) {
  StageDocument doc;
  doc.currentStage = 4;
  doc.SetCell(0, 0, 5);
  EXPECT_EQ(doc.GetCell(0, 0), 0);
  doc.currentStage = 0;
  // One step past each edge in each direction; the final loop shows no grid received any of these
  // writes.
  for (auto [x, y] : {std::pair{-1, 0}, {180, 0}, {0, -1}, {0, 30}}) {
    doc.SetCell(x, y, 7);
    EXPECT_EQ(doc.GetCell(x, y), 0);
  }
  for (const StageGrid& grid : doc.stages) EXPECT_EQ(grid, StageGrid{});
}

TEST(StageDocument, CellWritesAreReportedToTheObserver) {
  StageDocument doc;
  int calls = 0;
  doc.onCellWritten = [&](int x, int y, TileCode code) {
    ++calls;
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(code, 3);
  };
  doc.SetCell(10, 20, 3);
  // x = 200 is past column 179, so the callback is not called and calls stays at 1.
  doc.SetCell(200, 20, 3); // outside: not written, not reported
  EXPECT_EQ(calls, 1);
}

TEST(StageDocument, SetModifiedNotifiesOnlyOnChange) {
  StageDocument doc;
  int notified = 0;
  doc.onModifiedChanged = [&] { ++notified; };
  doc.SetModified(true);
  // Setting the same value again does not notify, so the count stays 1; the later change to false
  // makes it 2.
  doc.SetModified(true);
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(doc.modified());
  doc.SetModified(false);
  EXPECT_EQ(notified, 2);
}

TEST(StageDocument, ClearGridsEmptiesStagesAndWorld) {
  StageDocument doc;
  for (int s = 0; s < 4; ++s) doc.stages[s].at(s, s) = 9;
  // (15, 10) lies beyond the used part of the world map but inside the grid, so ClearGrids must
  // reset the whole grid.
  doc.world.at(15, 10) = 3; // outside the used part, still declared
  doc.world.at(2, 2) = 4;
  doc.ClearGrids();
  for (const StageGrid& grid : doc.stages) EXPECT_EQ(grid, StageGrid{});
  EXPECT_EQ(doc.world, WorldMapGrid{});
}

TEST(StageDocument, ByteParametersKeepTheLowEightBits) {
  StageDocument doc;
  // scroll_mode is a byte kind: 300 keeps its low eight bits, 300 - 256 = 44, and 200 reads back
  // as the signed byte 200 - 256 = -56.
  doc.SetInt(P::scroll_mode, 300);
  EXPECT_EQ(doc.Int(P::scroll_mode), 44);
  doc.SetInt(P::scroll_mode, 200);
  EXPECT_EQ(doc.Int(P::scroll_mode), -56);
  doc.SetInt(P::time_max, 300); // integer kind: unchanged
  EXPECT_EQ(doc.Int(P::time_max), 300);
  // The lowest 32-bit value passes through an integer-kind parameter unchanged.
  doc.SetInt(P::time_max, -2147483648LL);
  EXPECT_EQ(doc.Int(P::time_max), INT32_MIN);
}

TEST(StageDocument, StartupValuesComeFromTheControls) {
  StageDocument doc;
  EXPECT_EQ(doc.Int(P::jibun_left_shoki), 3);
  EXPECT_EQ(doc.Int(P::scorecolor_blue), 255);
  EXPECT_EQ(doc.StageBackground(0), (Rgb{0, 255, 255}));
  EXPECT_EQ(doc.Text(P::filename_pattern), "pattern.gif");
  EXPECT_EQ(doc.Text(P::hitokoto2_name), Sjis("お姫様"));
  EXPECT_EQ(doc.Text(P::mes1_name), ""); // map controls start empty
  EXPECT_EQ(doc.Int(P::door_score), 0);
  EXPECT_EQ(doc.documentName, kUntitled);
  EXPECT_FALSE(doc.loaded);
}

TEST(StageDocument, ApplyDefaultsSetsItsTableAndKeepsTheRest) {
  StageDocument doc;
  // The first five values set here belong to the kept set and must survive; time_max and
  // serifu12_3 must be replaced.
  doc.SetStageBackground(1, {10, 20, 30});
  doc.SetStageBackground(0, {1, 2, 3});
  doc.SetStageBackground(3, {7, 8, 9});
  doc.SetInt(P::kaishi_green, 77);
  doc.SetText(P::filename_pattern, "mine.gif");
  doc.SetInt(P::time_max, 99);
  doc.SetText(P::serifu12_3, "x");

  doc.ApplyDefaults();

  EXPECT_EQ(doc.StageBackground(1), (Rgb{10, 20, 30}));
  EXPECT_EQ(doc.StageBackground(0), (Rgb{1, 2, 3}));
  EXPECT_EQ(doc.StageBackground(3), (Rgb{7, 8, 9}));
  EXPECT_EQ(doc.Int(P::kaishi_green), 77);
  EXPECT_EQ(doc.Text(P::filename_pattern), "mine.gif");

  EXPECT_EQ(doc.Int(P::time_max), 0);
  // jibun_left_shoki starts at 3 from the controls but the defaults table sets 4, so the startup
  // values and the defaults are separate sources.
  EXPECT_EQ(doc.Int(P::jibun_left_shoki), 4);
  EXPECT_EQ(doc.Int(P::scorecolor_blue), 0);
  EXPECT_EQ(doc.Int(P::door_score), 800);
  EXPECT_EQ(doc.Int(P::shop_item_teika8), 980);
  EXPECT_EQ(doc.Text(P::serifu12_3), Sjis("上昇できる。燃料切れには、気を付けるのじゃぞ。"));
  // The default here is the text "0", not an empty string.
  EXPECT_EQ(doc.Text(P::serifu1_3), "0");
  EXPECT_EQ(doc.Text(P::filename_chizu), "chizu.gif");
  EXPECT_EQ(doc.Text(P::shop_serifu6), Sjis("ＳＣＯＲＥが、足りません。"));
}

TEST(StageDocument, EveryParameterHasADefaultOrIsKeptOnPurpose) {
  // Parameters that ApplyDefaults leaves alone: the pattern image and the
  // background colours of every stage and of the stage-number screen.
  const std::set<ParamId> kept = {P::filename_pattern,  P::backcolor_red,     P::backcolor_green,  P::backcolor_blue,
                                  P::backcolor_red_s,   P::backcolor_green_s, P::backcolor_blue_s, P::backcolor_red_t,
                                  P::backcolor_green_t, P::backcolor_blue_t,  P::backcolor_red_f,  P::backcolor_green_f,
                                  P::backcolor_blue_f,  P::kaishi_red,        P::kaishi_green,     P::kaishi_blue};
  StageDocument doc;
  // Every parameter gets a marker value, text "\x01" or the number 111, so one that still holds it
  // after ApplyDefaults counts as untouched.
  for (const GameParameter& p : AllParameters()) {
    if (p.kind == ParamKind::Text) doc.SetText(p.id, "\x01");
    else doc.SetInt(p.id, 111);
  }
  doc.ApplyDefaults();
  for (const GameParameter& p : AllParameters()) {
    const bool untouched = p.kind == ParamKind::Text ? doc.Text(p.id) == "\x01" : doc.Int(p.id) == 111;
    // Fails both ways: a kept parameter that was reset, or an untouched parameter missing from the
    // kept set.
    EXPECT_EQ(untouched, kept.count(p.id) == 1) << p.name;
  }
}

} // namespace
} // namespace zt
