// The flight of every shot, the hero's and the enemies'.

#include "play/core/Circle.h"
#include "play/core/Frame.h"

namespace zt::play {
namespace {

// hp 0 marks the shot for removal; DropFarActors erases it at the end of the frame.
void Gone(Actor& shot) { shot.hp = 0; }

// Falls under `gravity`; true when a wall or the floor stopped it.
bool Arc(const Frame& frame, Actor& shot, Sub gravity) {
  const Box box = ActorBox(shot);
  // Gravity is added first, and the fall speed is capped at 12 pixels per frame.
  shot.vy = shot.vy + gravity > 12 * kPx ? 12 * kPx : shot.vy + gravity;
  // The horizontal move runs first, and its wall result is kept so the vertical move always
  // happens too.
  const bool wall = MoveBoxX(frame, shot.x, shot.y, box.w, box.h, shot.vx);
  return MoveBoxY(frame, shot.x, shot.y, box.w, box.h, shot.vy) || wall;
}

bool Straight(const Frame& frame, Actor& shot) {
  const Box box = ActorBox(shot);
  return MoveBoxX(frame, shot.x, shot.y, box.w, box.h, shot.vx);
}

bool InWater(const Frame& frame, const Actor& shot) {
  const Box box = ActorBox(shot);
  return (frame.Flags(CellOf(box.x + box.w / 2), CellOf(box.y + box.h / 2)) & kWater) != 0;
}

// A fireball bounces along the floor and dies at a wall.
void Fireball(const Frame& frame, Actor& shot) {
  const Box box = ActorBox(shot);
  // A fireball falls 4 pixels per frame faster each frame, up to 10 pixels per frame.
  shot.vy = shot.vy + 4 * kPx > 10 * kPx ? 10 * kPx : shot.vy + 4 * kPx;
  if (MoveBoxX(frame, shot.x, shot.y, box.w, box.h, shot.vx)) Gone(shot);
  const Sub fall = shot.vy;
  // Landing while falling sends it back up at 14 pixels per frame. A blocked upward move just
  // stops it.
  if (MoveBoxY(frame, shot.x, shot.y, box.w, box.h, shot.vy)) shot.vy = fall > 0 ? -14 * kPx : 0;
  // Water is judged only at the cell under the shot's center.
  if (InWater(frame, shot) && !frame.stage.rules.fireInWater) Gone(shot);
}

} // namespace

// A grenade bursts into a blast that breaks the first kind of block.
void Explode(Frame& frame, Actor& grenade) {
  // The blast's top-left is placed 32 pixels left of and above the grenade's center. It then lives
  // 8 frames through MoveShot's timer.
  const Box box = ActorBox(grenade);
  grenade.kind = ActorKind::Blast;
  grenade.x = box.x + box.w / 2 - 32 * kPx;
  grenade.y = box.y + box.h / 2 - 32 * kPx;
  grenade.vx = grenade.vy = 0;
  grenade.timer = 8;
  const Box blast = ActorBox(grenade);
  // The last cell is taken from the box's far edge minus one, so a box that ends exactly on a cell
  // border does not reach into the next cell.
  for (int x = CellOf(blast.x); x <= CellOf(blast.x + blast.w - 1); ++x)
    for (int y = CellOf(blast.y); y <= CellOf(blast.y + blast.h - 1); ++y)
      if (frame.Flags(x, y) & kBlock1) frame.UseCell(x, y);
}

void MoveShot(Frame& frame, Actor& shot) {
  // A timer of 0 means the shot has no time limit. When the timer runs out, a grenade becomes a
  // blast and every other kind, a blast included, is gone.
  if (shot.timer > 0 && --shot.timer == 0) {
    if (shot.kind == ActorKind::Grenade) Explode(frame, shot);
    else Gone(shot);
    return;
  }
  switch (shot.kind) {
    case ActorKind::Fireball: Fireball(frame, shot); break;
    case ActorKind::Grenade:
      // Touching a wall or the floor sets the grenade off at once, before its timer ends.
      if (Arc(frame, shot, 4 * kPx)) Explode(frame, shot);
      break;
    case ActorKind::Beam:
    case ActorKind::WaterShot:
    case ActorKind::WaterWave:
      if (Straight(frame, shot)) Gone(shot);
      break;
    case ActorKind::Shock:
      if (Straight(frame, shot) || (InWater(frame, shot) && !frame.stage.rules.shockInWater)) Gone(shot);
      break;
    case ActorKind::Plasma:
    case ActorKind::Bubble:
      // These two kinds move with no map check, so walls never stop them.
      shot.x += shot.vx;
      shot.y += shot.vy;
      break;
    case ActorKind::Leaf:
      ++shot.phase;
      shot.x += shot.vx;
      // The angle passed to Sine grows by 4 each frame, so the leaf sways up and down while
      // drifting sideways at a steady speed.
      shot.y += 3 * kPx * Sine(shot.phase * 4) / 256;
      break;
    case ActorKind::FireSpit:
    case ActorKind::Bomb:
    case ActorKind::Lava:
      // Enemies' thrown shots fall with a gravity of 3 pixels per frame squared and vanish on the
      // first wall or floor.
      if (Arc(frame, shot, 3 * kPx)) Gone(shot);
      break;
    default: break;
  }
}

} // namespace zt::play
