// The game around the stage: which stages a page plays, lives, time, the
// scroll modes, the pipes, and the values a document's page carries.

#include "PlayFixture.h"

#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"
#include "play/core/PageKind.h"
#include "play/page/DocumentPage.h"

namespace zt::test {
namespace {

using namespace play;

TEST(StageRules, ThePagesKindDecidesTheStagesPlayed) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<int> stages;
  };
  // Each case gives page values and the stage list PlayedStages must return.
  const Case cases[] = {
      {{}, {1}},
      {{{"stage_max", "4"}, {"stage_kaishi", "2"}}, {2, 3, 4}},
      {{{"stage_max", "3"}, {"stage_kaishi", "1"}}, {1, 2, 3}},
      {{{"stage_max", "9"}, {"stage_kaishi", "0"}}, {1, 2, 3, 4}},
      {{{"stage_select", "2"}, {"stage_max", "2"}}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    // The page holds no map at all, so only the listed values decide the stages.
    PageValues page;
    for (const auto& [name, value] : c.values) page.Set(name, value);
    EXPECT_EQ(PlayedStages(page), c.stages);
  }
}

TEST(StageRules, LivesComeFromThePageOrStartAtThree) {
  // With no stage_max, the page plays one stage and the lives start at 3.
  EXPECT_EQ(StartStage(BuildStage(StagePage({"A"}), 1)).lives, 3);
  PageValues page = StagePage({"A"});
  page.Set("stage_max", "4");
  page.Set("jibun_left_shoki", "5");
  EXPECT_EQ(StartStage(BuildStage(page, 1)).lives, 5);
}

TEST(StageRules, TheTimeRunsOutUnlessTheLimitIsZero) {
  PageValues page = StagePage({"A", "aaaa"});
  page.Set("time_max", "3");
  const PlayState timed = PlayLog(BuildStage(page, 1), "100 -");
  EXPECT_EQ(timed.outcome, Outcome::Timeout);
  // The stage ends exactly at 3 units' worth of frames, before the 100-frame log runs out.
  EXPECT_EQ(timed.frame, 3u * figures::kFramesPerTimeUnit);
  // The same page is played again with only the limit changed to 0.
  page.Set("time_max", "0");
  EXPECT_EQ(PlayLog(BuildStage(page, 1), "100 -").outcome, Outcome::Playing);
}

TEST(StageRules, EachStageHasItsOwnScrollMode) {
  // The map is drawn on stage 2, so BuildStage has a stage to build for both numbers.
  PageValues page = StagePage({"A", std::string(180, 'a')}, 2);
  page.Set("stage_max", "4");
  page.Set("scroll_mode", "1");
  page.Set("scroll_mode_s", "3");
  EXPECT_EQ(BuildStage(page, 1).rules.scroll, ScrollMode::Free);
  // Stage 1 reads scroll_mode (1, Free), while stage 2 reads scroll_mode_s (3, FastForced).
  EXPECT_EQ(BuildStage(page, 2).rules.scroll, ScrollMode::FastForced);
}

TEST(StageRules, ForcedScrollingPushesTheHeroAlong) {
  PageValues page = StagePage({"A", std::string(180, 'a')});
  page.Set("scroll_mode", "2");
  const PlayState state = PlayLog(BuildStage(page, 1), "400 -");
  EXPECT_GT(state.viewX, 0);
  // The forced view has moved on its own while the hero stood still, and it has pushed the hero so
  // that it is never left behind the view.
  EXPECT_GE(state.hero.x, state.viewX);
  // The free view waits for the hero.
  page.Set("scroll_mode", "1");
  EXPECT_EQ(PlayLog(BuildStage(page, 1), "400 -").viewX, 0);
}

TEST(StageRules, AForcedViewCrushesTheHeroAgainstAWall) {
  // The hero starts in column 0 of row 28, with an 'a' cell two columns to its right in the same
  // row.
  PageValues page = StagePage({"....", "....", "A.a.", std::string(180, 'a')});
  page.Set("scroll_mode", "3");
  // Fewer than 3 lives means the scrolling view pressed the hero into the cell and cost at least
  // one life.
  EXPECT_LT(PlayLog(BuildStage(page, 1), "40 L").lives, 3);
}

TEST(StageRules, ALinkPipeEndsTheStageWithItsAddress) {
  // The 'w' sits in column 2 of the bottom row, two cells from the hero.
  PageValues page = StagePage({"A", "aaw." + std::string(40, 'a')});
  page.Set("url3", "http://example.org/next.htm");
  const PlayStage stage = BuildStage(page, 1);
  // Walk onto the pipe, wait to settle, then press down for one frame to enter it.
  const PlayState state = PlayLog(stage, "9 R\n10 -\n1 D");
  EXPECT_EQ(state.outcome, Outcome::Link);
  // The link number, 3, matches the url3 value set on the page.
  EXPECT_EQ(state.link, 3);
}

TEST(StageRules, AWarpPipeMovesTheHeroToItsPartner) {
  // Two 'u' pipes lie in columns 2 and 15 of the bottom row. dokan_mode 2 is set on the page for
  // this warp.
  PageValues page = StagePage({"A", "aau.aaaaaaaaaaau." + std::string(40, 'a')});
  page.Set("dokan_mode", "2");
  const PlayStage stage = BuildStage(page, 1);
  const PlayState state = PlayLog(stage, "9 R\n10 -\n1 D\n2 -");
  EXPECT_EQ(state.outcome, Outcome::Playing);
  // After entering, the hero's feet are in column 16 or 17, beside the second pipe.
  EXPECT_GE(HeroColumn(state), 16);
  EXPECT_LE(HeroColumn(state), 17);
}

TEST(StageRules, AStartCellOverridesTheHero) {
  // The hero's 'A' sits in column 0, and the given cell wins over it.
  const PlayStage stage = BuildStage(StagePage({"A", std::string(40, 'a')}), 1, Cell{10, 28});
  const PlayState state = StartStage(stage);
  EXPECT_EQ(HeroColumn(state), 10);
  EXPECT_EQ(HeroRow(state), 28);
}

TEST(StageRules, ADocumentsPageCarriesTheValuesOfItsType) {
  StageDocument doc;
  doc.stageType = StageType::OneStage;
  // Cell (3, 28) of stage 1 shows up as the fourth character of map0-28.
  doc.stages[0].at(3, 28) = TileCodeFromChar('A');
  // A one-stage document writes no jibun_left_shoki value.
  EXPECT_FALSE(PageValuesOf(doc).Has("jibun_left_shoki"));
  EXPECT_EQ(PageValuesOf(doc).Text("map0-28").substr(0, 4), "...A");
  doc.stageType = StageType::FourStage;
  doc.SetInt(ParamId::jibun_left_shoki, 7);
  doc.stages[2].at(70, 5) = TileCodeFromChar('8');
  const PageValues four = PageValuesOf(doc);
  EXPECT_EQ(four.Int("jibun_left_shoki", 0), 7);
  // Column 70 falls in the second 60-column part, at offset 10 (70 = 60 + 10). So it is read from
  // map1-5 with the "-t" suffix that stages[2] gets.
  EXPECT_EQ(four.Text("map1-5-t")[10], '8');
  EXPECT_FALSE(four.Has("stage_select"));
  doc.stageType = StageType::MapStage;
  // Only the map type writes stage_select, and it writes 2.
  EXPECT_EQ(PageValuesOf(doc).Text("stage_select"), "2");
}

} // namespace
} // namespace zt::test
