// How each enemy moves and what it shoots.

#include "play/core/Circle.h"
#include "play/core/Frame.h"

namespace zt::play {
namespace {

constexpr std::size_t kMostActors = 96; // shooters hold their fire beyond this

// Walks, turning at walls and, when asked, at the edge of its floor.
void Walk(const Frame& frame, Actor& actor, bool turnAtLedge) {
  // Moves a copy of x, so a ledge turn can put the actor back where it stood this frame.
  const Box box = ActorBox(actor);
  Sub x = actor.x;
  if (MoveBoxX(frame, x, actor.y, box.w, box.h, actor.vx)) {
    actor.vx = -actor.vx;
  } else if (turnAtLedge && (actor.flags & kOnGround)) {
    // Looks at the cell below the leading edge after the move; air there means the step would
    // leave the floor.
    const int column = CellOf(actor.vx > 0 ? x + box.w - 1 : x);
    if (!frame.Solid(column, CellOf(actor.y + box.h))) {
      actor.vx = -actor.vx;
      x = actor.x;
    }
  }
  actor.x = x;
  FallAsActor(frame, actor);
}

// Counts down and says when to shoot again.
bool Reload(Frame& frame, Actor& actor, int every) {
  // The timer is reset to `every` even when the cap refuses the shot, so a full list costs a whole
  // cycle.
  if (--actor.timer > 0) return false;
  actor.timer = every;
  return frame.state.actors.size() < kMostActors;
}

void Fire(Frame& frame, const Actor& from, ActorKind kind, Sub vx, Sub vy, int life) {
  const Box box = ActorBox(from);
  const int side = TowardHero(frame.state, from);
  // A shot starts just outside the side facing the hero, a third of the way down the box. On the
  // left it is placed 16 pixels out.
  Actor& shot = AddActor(frame.state, kind, side > 0 ? box.x + box.w : box.x - 16 * kPx, box.y + box.h / 3);
  // `vx` is a speed; TowardHero gives its sign.
  shot.vx = side * vx;
  shot.vy = vy;
  shot.timer = life;
}

bool InWater(const Frame& frame, Sub x, Sub y) { return (frame.Flags(CellOf(x), CellOf(y)) & kWater) != 0; }

} // namespace

void MoveEnemy(Frame& frame, Actor& actor) {
  const Rules& rules = frame.stage.rules;
  const Box box = ActorBox(actor);
  switch (actor.kind) {
    case ActorKind::TurtleTurning:
    case ActorKind::Hinorarashi: Walk(frame, actor, true); break;
    case ActorKind::TurtleFalling: Walk(frame, actor, false); break;
    case ActorKind::Pikachi:
      Walk(frame, actor, true);
      if (Reload(frame, actor, 48)) Fire(frame, actor, ActorKind::Shock, 6 * kPx, 0, 40);
      break;
    case ActorKind::Chikorin:
      FallAsActor(frame, actor);
      if (Reload(frame, actor, 56)) Fire(frame, actor, ActorKind::Leaf, 5 * kPx, 0, 64);
      break;
    case ActorKind::PoppyUpDown:
      ++actor.phase;
      // Swings 2 cells above and below homeY; the phase is halved, so one cycle takes 128 frames.
      actor.y = actor.homeY - 2 * kCell * Sine(actor.phase / 2) / 256;
      break;
    case ActorKind::PoppyStraight:
      if (MoveBoxX(frame, actor.x, actor.y, box.w, box.h, actor.vx)) actor.vx = -actor.vx;
      break;
    case ActorKind::Mariri:
      // A grounded Mariri stands still until its timer runs out, then hops at 3 pixels a frame
      // toward the hero; the next hop comes 16 grounded frames later.
      if (actor.flags & kOnGround) {
        actor.vx = 0;
        if (--actor.timer <= 0) {
          actor.timer = 16;
          actor.vy = -24 * kPx;
          actor.vx = TowardHero(frame.state, actor) * 3 * kPx;
          actor.flags &= static_cast<std::uint8_t>(~kOnGround);
        }
      }
      if (MoveBoxX(frame, actor.x, actor.y, box.w, box.h, actor.vx)) actor.vx = -actor.vx;
      FallAsActor(frame, actor);
      break;
    case ActorKind::Yachamo:
      Walk(frame, actor, true);
      if (rules.yachamoShoots && Reload(frame, actor, 48))
        Fire(frame, actor, ActorKind::FireSpit, 4 * kPx, -16 * kPx, 40);
      break;
    case ActorKind::Mizutaro:
      FallAsActor(frame, actor);
      if (Reload(frame, actor, 40)) Fire(frame, actor, ActorKind::WaterShot, 8 * kPx, 0, 48);
      break;
    case ActorKind::Airms: {
      // On a wall it turns when airmsTurns is set; otherwise it stops for good, since a zero speed
      // never meets a wall again.
      if (MoveBoxX(frame, actor.x, actor.y, box.w, box.h, actor.vx)) actor.vx = rules.airmsTurns ? -actor.vx : 0;
      // The horizontal gap between centres. A bomb drops when the hero is within 16 pixels either
      // way and lower on screen, at most every 24 frames; the timer keeps falling meanwhile, so
      // the drop is immediate once the hero is there.
      const Sub apart = frame.state.hero.x + kHeroWidth / 2 - (actor.x + box.w / 2);
      if (--actor.timer <= 0 && apart > -16 * kPx && apart < 16 * kPx && frame.state.hero.y > actor.y &&
          frame.state.actors.size() < kMostActors) {
        actor.timer = 24;
        AddActor(frame.state, ActorKind::Bomb, actor.x + 7 * kPx, actor.y + box.h);
      }
      break;
    }
    case ActorKind::Taiking: {
      // Probes the point it would move to, at mid-height. It turns if that point is out of water
      // or solid, so it moves only into water.
      const Sub front = actor.vx > 0 ? actor.x + box.w + actor.vx : actor.x + actor.vx;
      if (!InWater(frame, front, actor.y + box.h / 2) || frame.Solid(CellOf(front), CellOf(actor.y + box.h / 2)))
        actor.vx = -actor.vx;
      else actor.x += actor.vx;
      break;
    }
    case ActorKind::Kurage:
      ++actor.phase;
      // Bobs 48 pixels either side of homeY, with a 128-frame cycle like the Poppy.
      actor.y = actor.homeY - 48 * kPx * Sine(actor.phase / 2) / 256;
      if (Reload(frame, actor, 64)) Fire(frame, actor, ActorKind::Bubble, 4 * kPx, 0, 64);
      break;
    default: break;
  }
}

} // namespace zt::play
