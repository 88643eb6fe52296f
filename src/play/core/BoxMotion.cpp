// Moving boxes through the stage's cells, gravity on the actors, and the
// generator of the state.

#include "play/core/Frame.h"

namespace zt::play {

bool Frame::BoxTouches(const Box& box, std::uint16_t mask) const {
  const int right = CellOf(box.x + box.w - 1);
  const int bottom = CellOf(box.y + box.h - 1);
  for (int x = CellOf(box.x); x <= right; ++x)
    for (int y = CellOf(box.y); y <= bottom; ++y)
      if (Flags(x, y) & mask) return true;
  return false;
}

std::uint32_t Frame::Random() {
  std::uint32_t value = state.random;
  value ^= value << 13;
  value ^= value >> 17;
  value ^= value << 5;
  state.random = value;
  return value;
}

namespace {

// Steps shorter than a cell, so a fast box never passes through a wall.
constexpr Sub kMaxStep = 15 * kPx;

// True when a cell of the line of cells `line` (a column when `across`, else a
// row) between `from` and `from + length` is solid.
bool LineBlocked(const Frame& frame, int line, Sub from, Sub length, bool across) {
  const int last = CellOf(from + length - 1);
  for (int cell = CellOf(from); cell <= last; ++cell)
    if (across ? frame.Solid(line, cell) : frame.Solid(cell, line)) return true;
  return false;
}

// Moves `position` by `delta` along one axis; `size` is the box's extent on
// that axis, `side` its other edge and `breadth` its extent across.
bool MoveAlong(const Frame& frame, Sub& position, Sub size, Sub side, Sub breadth, Sub delta, bool horizontal) {
  while (delta != 0) {
    const Sub step = delta > kMaxStep ? kMaxStep : delta < -kMaxStep ? -kMaxStep : delta;
    delta -= step;
    const Sub next = position + step;
    const int line = CellOf(step > 0 ? next + size - 1 : next);
    if (LineBlocked(frame, line, side, breadth, horizontal)) {
      position = step > 0 ? line * kCell - size : (line + 1) * kCell;
      return true;
    }
    position = next;
  }
  return false;
}

} // namespace

bool MoveBoxX(const Frame& frame, Sub& x, Sub y, Sub w, Sub h, Sub dx) {
  return MoveAlong(frame, x, w, y, h, dx, true);
}

bool MoveBoxY(const Frame& frame, Sub x, Sub& y, Sub w, Sub h, Sub dy) {
  return MoveAlong(frame, y, h, x, w, dy, false);
}

void FallAsActor(const Frame& frame, Actor& actor) {
  constexpr Sub kGravity = 5 * kPx;
  constexpr Sub kMaxFall = 16 * kPx;
  const Box box = ActorBox(actor);
  actor.vy = actor.vy + kGravity > kMaxFall ? kMaxFall : actor.vy + kGravity;
  const Sub fall = actor.vy;
  const bool blocked = MoveBoxY(frame, actor.x, actor.y, box.w, box.h, actor.vy);
  if (blocked) actor.vy = 0;
  if (blocked && fall > 0) actor.flags |= kOnGround;
  else actor.flags &= static_cast<std::uint8_t>(~kOnGround);
}

Box HeroBox(const Hero& hero) { return {hero.x, hero.y, kHeroWidth, kHeroHeight}; }

} // namespace zt::play
