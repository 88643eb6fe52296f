// Moving platforms of the seven types, the falling block and the fire bars.

#include "play/core/Circle.h"
#include "play/core/Frame.h"

namespace zt::play {
namespace {

constexpr Sub kPlatformRange = 4 * kCell; // how far types 1 and 6 travel
constexpr Sub kPlatformSpeed = 2 * kPx;
constexpr Sub kCircleRadius = 2 * kCell; // types 4 and 5 turn around a point this far below their cell
constexpr int kSinkingFrames = 20;       // type 3 holds the hero this long

// Back and forth along its line: out for 64 frames, back for 64.
Sub Swing(int phase) {
  const int step = phase % (2 * (kPlatformRange / kPlatformSpeed));
  const int half = kPlatformRange / kPlatformSpeed;
  return (step < half ? step : 2 * half - step) * kPlatformSpeed;
}

void MovePlatform(Actor& platform) {
  const Sub oldX = platform.x;
  const Sub oldY = platform.y;
  // The hero marks the platform it lands on; the mark lasts one frame.
  const bool ridden = platform.flags & kRidden;
  platform.flags &= static_cast<std::uint8_t>(~kRidden);
  if (platform.flags & kFalling) {
    platform.vy = platform.vy + kPx > 12 * kPx ? 12 * kPx : platform.vy + kPx;
    platform.y += platform.vy;
    platform.vx = 0;
    return;
  }
  switch (platform.mode) {
    case 1:
    case 6:
      ++platform.phase;
      if (platform.flags & kVertical) platform.y = platform.homeY - Swing(platform.phase);
      else platform.x = platform.homeX + Swing(platform.phase);
      break;
    case 2:
      if (ridden && ++platform.timer >= 3) platform.flags |= kFalling;
      break;
    case 3:
      platform.timer = ridden ? platform.timer + 1 : 0;
      if (platform.timer >= kSinkingFrames) platform.flags |= kFalling;
      break;
    case 4:
    case 5: {
      ++platform.phase;
      const Offset at = OnCircle(platform.phase / 2, kCircleRadius, platform.mode == 4);
      platform.x = platform.homeX + at.dx;
      platform.y = platform.homeY + kCircleRadius + at.dy;
      break;
    }
    default: break; // the jump pad stays put
  }
  platform.vx = platform.x - oldX;
  platform.vy = platform.y - oldY;
}

// Waits above, drops on a hero passing underneath, rests, and climbs back.
void MoveDossun(const Frame& frame, Actor& block) {
  const Box box = ActorBox(block);
  const Hero& hero = frame.state.hero;
  switch (block.mode) {
    case 0: {
      const Sub middle = hero.x + kHeroWidth / 2;
      if (middle > box.x - 16 * kPx && middle < box.x + box.w + 16 * kPx && hero.y >= box.y + box.h) {
        block.mode = 1;
        block.timer = 4;
      }
      break;
    }
    case 1:
      if (--block.timer <= 0) block.mode = 2;
      break;
    case 2:
      block.vy = block.vy + 4 * kPx > 24 * kPx ? 24 * kPx : block.vy + 4 * kPx;
      if (MoveBoxY(frame, block.x, block.y, box.w, box.h, block.vy) || block.y > kStageBottom) {
        block.vy = 0;
        block.mode = 3;
        block.timer = 24;
      }
      break;
    case 3:
      if (--block.timer <= 0) block.mode = 4;
      break;
    default:
      block.y -= 2 * kPx;
      if (block.y <= block.homeY) {
        block.y = block.homeY;
        block.mode = 0;
      }
      break;
  }
  block.vx = 0;
}

} // namespace

void FireBarBalls(const Actor& bar, Box (&balls)[4]) {
  const int angle = bar.phase / 2;
  for (int i = 0; i < 4; ++i) {
    const Offset at = OnCircle(angle, (8 + 12 * i) * kPx, bar.mode == 0);
    balls[i] = {bar.x + at.dx - 5 * kPx, bar.y + at.dy - 5 * kPx, 10 * kPx, 10 * kPx};
  }
}

void MoveObstacle(Frame& frame, Actor& actor) {
  switch (actor.kind) {
    case ActorKind::Platform: MovePlatform(actor); break;
    case ActorKind::Dossun: MoveDossun(frame, actor); break;
    case ActorKind::FireBar: ++actor.phase; break;
    default: break;
  }
}

} // namespace zt::play
