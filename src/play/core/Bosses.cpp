// The three bosses: how they move and attack by the page's boss types.

#include "play/core/Circle.h"
#include "play/core/Frame.h"

namespace zt::play {
namespace {

// Three cells either side of homeX.
constexpr Sub kPace = 3 * kCell; // how far a boss walks from its cell

// A still boss starts walking left at one kPx a frame. The range test runs after the move, so a
// boss turns one step past kPace, not before it.
void Pace(const Frame& frame, Actor& boss) {
  const Box box = ActorBox(boss);
  if (boss.vx == 0) boss.vx = -kPx;
  if (MoveBoxX(frame, boss.x, boss.y, box.w, box.h, boss.vx) || boss.x < boss.homeX - kPace ||
      boss.x > boss.homeX + kPace)
    boss.vx = -boss.vx;
}

void Throw(Frame& frame, const Actor& boss, ActorKind kind, Sub vx, Sub vy, int life) {
  const Box box = ActorBox(boss);
  // The thrown actor starts at the boss's top, centred for a 14-pixel-wide shot.
  Actor& thrown = AddActor(frame.state, kind, box.x + box.w / 2 - 7 * kPx, box.y);
  thrown.vx = vx;
  thrown.vy = vy;
  thrown.timer = life;
}

void GradaAttack(Frame& frame, const Actor& boss) {
  const int side = TowardHero(frame.state, boss);
  switch (frame.stage.rules.bossType) {
    case 1:
      // Type 1 fans three lava drops at -3, 0 and 3 pixels a frame sideways. Types 2 and 3 and the
      // default throw one enemy toward the hero instead.
      for (int i = -1; i <= 1; ++i) Throw(frame, boss, ActorKind::Lava, i * 3 * kPx, -28 * kPx, 40);
      break;
    case 2: Throw(frame, boss, ActorKind::TurtleFalling, side * 2 * kPx, -24 * kPx, 0); break;
    case 3: Throw(frame, boss, ActorKind::Hinorarashi, side * 2 * kPx, -24 * kPx, 0); break;
    default: Throw(frame, boss, ActorKind::Mariri, side * kPx, -24 * kPx, 16); break;
  }
}

void KaiolAttack(Frame& frame, const Actor& boss) {
  const int side = TowardHero(frame.state, boss);
  const Box box = ActorBox(boss);
  // With boss2Type 1 a wave starts on the hero's side along the bottom of the boss and runs 64
  // frames. Any other type fires three bubbles spread at -3, 0 and 3 pixels a frame vertically.
  if (frame.stage.rules.boss2Type == 1) {
    Actor& wave = AddActor(frame.state, ActorKind::WaterWave, side > 0 ? box.x + box.w : box.x - 32 * kPx,
                           box.y + box.h - 24 * kPx);
    wave.vx = side * 6 * kPx;
    wave.timer = 64;
    return;
  }
  for (int i = -1; i <= 1; ++i) Throw(frame, boss, ActorKind::Bubble, side * 5 * kPx, i * 3 * kPx, 64);
}

// Senkuuza: grenades, or a charge or a jump behind its barrier.
void SenkuuzaAttack(Frame& frame, Actor& boss) {
  const int side = TowardHero(frame.state, boss);
  switch (frame.stage.rules.boss3Type) {
    // Type 1 only throws, and the boss stays in mode 0 to go on pacing.
    case 1: Throw(frame, boss, ActorKind::Bomb, side * 6 * kPx, -24 * kPx, 60); return;
    case 2:
    // Types 2 and 3 charge at 6 or 10 pixels a frame. Every other value apart from 1 takes the
    // jump below.
    case 3: boss.vx = side * (frame.stage.rules.boss3Type == 2 ? 6 : 10) * kPx; break;
    default:
      boss.vx = side * 5 * kPx;
      boss.vy = -36 * kPx;
      break;
  }
  // Mode 1 and the shield last until MoveSenkuuza ends the attack.
  boss.mode = 1;
  boss.flags |= kShielded;
}

void MoveSenkuuza(Frame& frame, Actor& boss) {
  if (boss.mode == 0) {
    Pace(frame, boss);
    FallAsActor(frame, boss);
    return;
  }
  const Box box = ActorBox(boss);
  const bool wall = MoveBoxX(frame, boss.x, boss.y, box.w, box.h, boss.vx);
  FallAsActor(frame, boss);
  // Every boss3Type but 4 ends mode 1 when a wall stops the boss, even after a jump; type 4 ends
  // it on landing.
  const bool charging = frame.stage.rules.boss3Type != 4;
  if ((charging && wall) || (!charging && (boss.flags & kOnGround))) {
    boss.mode = 0;
    boss.vx = -kPx;
    boss.flags &= static_cast<std::uint8_t>(~kShielded);
  }
}

} // namespace

void MoveBoss(Frame& frame, Actor& boss) {
  // phase counts down the frames the boss cannot be hurt after a hit.
  if (boss.phase > 0) --boss.phase; // frames it cannot be hurt after a hit
  switch (boss.kind) {
    case ActorKind::Grada:
      Pace(frame, boss);
      FallAsActor(frame, boss);
      break;
    // Bobs 8 pixels either side of homeY; the angle steps every 2 frames, so one cycle takes 128
    // frames.
    case ActorKind::Kaiol: boss.y = boss.homeY + 8 * kPx * Sine(static_cast<int>(frame.state.frame / 2)) / 256; break;
    default: MoveSenkuuza(frame, boss); break;
  }
  // The timer keeps falling during an attack, so the next attack starts on the first frame back in
  // mode 0.
  if (--boss.timer > 0 || boss.mode != 0) return;
  // The next attack comes in 64 to 79 frames, drawn from the state's own generator.
  boss.timer = 64 + static_cast<int>(frame.Random() % 16);
  // The timer is reset before this cap is checked, so a full actor list skips a whole cycle rather
  // than retrying next frame.
  if (frame.state.actors.size() >= 96) return;
  switch (boss.kind) {
    case ActorKind::Grada: GradaAttack(frame, boss); break;
    case ActorKind::Kaiol: KaiolAttack(frame, boss); break;
    default: SenkuuzaAttack(frame, boss); break;
  }
}

} // namespace zt::play
