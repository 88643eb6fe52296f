#pragma once
// The rules a page sets (its PARAM values, read once per stage) and the
// player's own constants: speeds, jump, items, timers.

#include "play/core/PageValues.h"
#include "play/core/Units.h"

#include <cstdint>

namespace zt::play {

// Movement, in sixteenths of a pixel per frame (speeds) and per frame squared
// (accelerations). A standing jump rises 154 pixels (4.8 cells): it lands on a
// wall of 3 cells and no jump reaches the top of 6. A walking jump carries
// 112 pixels, a running one 196: gaps of 4 cells are cleared, 8 never.
namespace reach {
inline constexpr Sub kWalkSpeed = 8 * kPx;
inline constexpr Sub kRunSpeed = 14 * kPx;
inline constexpr Sub kGroundAccel = 3 * kPx;
inline constexpr Sub kSlipperyAccel = 1 * kPx / 2;
inline constexpr Sub kAirAccel = 2 * kPx;
inline constexpr Sub kGravity = 6 * kPx;
inline constexpr Sub kMaxFall = 20 * kPx;
inline constexpr Sub kJumpSpeed = 40 * kPx;
inline constexpr Sub kJumpCutSpeed = 10 * kPx; // rising speed kept when jump is let go early
inline constexpr Sub kStompBounce = 26 * kPx;
inline constexpr Sub kSpringSpeed = 60 * kPx; // the jump pad
inline constexpr Sub kWaterGravity = 2 * kPx;
inline constexpr Sub kWaterMaxFall = 5 * kPx;
inline constexpr Sub kSwimStroke = 16 * kPx;
inline constexpr Sub kWaterSpeed = 5 * kPx;
inline constexpr Sub kJetThrust = 9 * kPx;
inline constexpr Sub kJetMaxRise = 14 * kPx;
inline constexpr int kDoubleTapFrames = 6; // a second press this soon after letting go runs
} // namespace reach

// The hero's box inside its 32 x 32 picture.
inline constexpr Sub kHeroWidth = 20 * kPx;
inline constexpr Sub kHeroHeight = 28 * kPx;

// Item and timer figures, in frames unless said otherwise.
namespace figures {
inline constexpr int kFramesPerTimeUnit = 14; // the TIME counter: about a second at game speed 70
inline constexpr int kTimeBonus = 50;         // time units the clock item adds
inline constexpr int kBarrierFrames = 150;
inline constexpr int kHurtFrames = 30; // unhurtable after the helmet takes a blow
inline constexpr int kJetFuel = 60;    // frames of thrust one jet item gives
inline constexpr int kGrenades = 5;
inline constexpr int kDyingFrames = 12;
inline constexpr int kBossHitPoints = 3;
inline constexpr int kScoreCoin = 10;
inline constexpr int kScoreItem = 50;
inline constexpr int kScoreEnemy = 100;
inline constexpr int kScoreBoss = 1000;
} // namespace figures

enum class ScrollMode : std::uint8_t { Free = 1, Forced = 2, FastForced = 3 };

struct Rules {
  int stage = 1;            // 1 to 4
  bool oneStagePage = true; // 1UP blocks and score lives do nothing
  ScrollMode scroll = ScrollMode::Free;
  int timeMax = 0; // time units; 0: no limit
  int startLives = 3;
  int score1Up1 = 0;
  int score1Up2 = 0;
  int tailType = 1; // j_tail_type: 1 enemies, 2 block 1, 3 both
  bool tailFromStart = false;
  bool fireInWater = false;
  int grenadeType = 1; // 1-6: grenade, energy cannon, plasma cannon; odd ones hurt bosses
  bool slipperyBreaks = true;
  bool shockInWater = false;
  bool yachamoShoots = true;
  bool airmsTurns = false;
  int platformType[3] = {1, 1, 1}; // ugokuyuka1_type .. ugokuyuka3_type
  int bossType = 1;
  int boss2Type = 1;
  int boss3Type = 1;
  bool warpPipes = false; // dokan_mode 2

  bool TailDefeatsEnemies() const { return tailType != 2; }
  bool TailBreaksBlocks() const { return tailType != 1; }
  bool GrenadeHurtsBosses() const { return grenadeType % 2 == 1; }
};

// The suffix of a stage's PARAM names: "", "-s", "-t", "-f" for map rows,
// "", "_s", "_t", "_f" for the other per-stage values.
const char* MapRowSuffix(int stage);
const char* ValueSuffix(int stage);

Rules ReadRules(const PageValues& page, int stage);

} // namespace zt::play
