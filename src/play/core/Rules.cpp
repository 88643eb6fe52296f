/*
 * Turns a page's PARAM values into the Rules of one stage. Names that differ per stage get a
 * suffix from the stage number, and each numbered selection goes through Choice, so a missing or
 * unknown value falls back to selection 1. A one-stage page never reads the two score-life
 * thresholds, which stay 0.
 */
#include "play/core/Rules.h"

#include "play/core/PageKind.h"

#include <string>

namespace zt::play {

// Stages 1 to 4 map to indices 0 to 3, so stage 1 gets "" and stage 4 gets "-f".
const char* MapRowSuffix(int stage) {
  static constexpr const char* kSuffixes[] = {"", "-s", "-t", "-f"};
  return kSuffixes[(stage - 1) & 3];
}

const char* ValueSuffix(int stage) {
  static constexpr const char* kSuffixes[] = {"", "_s", "_t", "_f"};
  return kSuffixes[(stage - 1) & 3];
}

namespace {

// A selection value the game knows, else the first one.
int Choice(const PageValues& page, const std::string& name, int last) {
  // A missing value reads as 1, and anything outside 1..last also becomes 1. For example, 0 or 8
  // with last 7 gives 1.
  const int value = page.Int(name, 1);
  return value >= 1 && value <= last ? value : 1;
}

} // namespace

Rules ReadRules(const PageValues& page, int stage) {
  Rules rules;
  rules.stage = stage;
  rules.oneStagePage = KindOfPage(page) == PageKind::OneStage;
  // Stage 3, for example, reads "scroll_mode_t". Stage 1 reads the bare name.
  const std::string scrollName = std::string("scroll_mode") + (stage == 1 ? "" : ValueSuffix(stage));
  rules.scroll = static_cast<ScrollMode>(Choice(page, scrollName, 3));
  // Zero or a negative value means no time limit.
  rules.timeMax = page.Int("time_max", 0) > 0 ? page.Int("time_max", 0) : 0;
  // A page that does not carry the lives (a one-stage page) starts with three.
  rules.startLives = page.Int("jibun_left_shoki", 3) >= 1 ? page.Int("jibun_left_shoki", 3) : 1;
  // These stay 0 on a one-stage page, where score lives do nothing.
  if (!rules.oneStagePage) {
    rules.score1Up1 = page.Int("score_1up_1", 0);
    rules.score1Up2 = page.Int("score_1up_2", 0);
  }
  rules.tailType = Choice(page, "j_tail_type", 3);
  // For most of these switches, selection 2 turns the feature on. slipperyBreaks and yachamoShoots
  // are the reverse: they are true for selection 1.
  rules.tailFromStart = Choice(page, "j_tail_hf", 2) == 2;
  rules.fireInWater = Choice(page, "j_fire_mkf", 2) == 2;
  rules.grenadeType = Choice(page, "grenade_type", 6);
  rules.slipperyBreaks = Choice(page, "suberuyuka_hkf", 2) == 1;
  rules.shockInWater = Choice(page, "dengeki_mkf", 2) == 2;
  rules.yachamoShoots = Choice(page, "yachamo_kf", 2) == 1;
  rules.airmsTurns = Choice(page, "airms_kf", 2) == 2;
  // Indices 0 to 2 belong to the platform tiles K, L and M, which AddPlatform picks by tile minus
  // 'K'.
  rules.platformType[0] = Choice(page, "ugokuyuka1_type", 7);
  rules.platformType[1] = Choice(page, "ugokuyuka2_type", 7);
  rules.platformType[2] = Choice(page, "ugokuyuka3_type", 7);
  rules.bossType = Choice(page, "boss_type", 4);
  rules.boss2Type = Choice(page, "boss2_type", 2);
  rules.boss3Type = Choice(page, "boss3_type", 4);
  rules.warpPipes = Choice(page, "dokan_mode", 2) == 2;
  return rules;
}

} // namespace zt::play
