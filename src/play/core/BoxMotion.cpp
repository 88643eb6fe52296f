// Moving boxes through the stage's cells, and the generator of the state.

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

bool ColumnBlocked(const Frame& frame, int column, Sub y, Sub h) {
  const int bottom = CellOf(y + h - 1);
  for (int row = CellOf(y); row <= bottom; ++row)
    if (frame.Solid(column, row)) return true;
  return false;
}

bool RowBlocked(const Frame& frame, int row, Sub x, Sub w) {
  const int right = CellOf(x + w - 1);
  for (int column = CellOf(x); column <= right; ++column)
    if (frame.Solid(column, row)) return true;
  return false;
}

} // namespace

bool MoveBoxX(const Frame& frame, Sub& x, Sub y, Sub w, Sub h, Sub dx) {
  while (dx != 0) {
    const Sub step = dx > kMaxStep ? kMaxStep : dx < -kMaxStep ? -kMaxStep : dx;
    dx -= step;
    const Sub next = x + step;
    if (step > 0) {
      const int column = CellOf(next + w - 1);
      if (ColumnBlocked(frame, column, y, h)) {
        x = column * kCell - w;
        return true;
      }
    } else {
      const int column = CellOf(next);
      if (ColumnBlocked(frame, column, y, h)) {
        x = (column + 1) * kCell;
        return true;
      }
    }
    x = next;
  }
  return false;
}

bool MoveBoxY(const Frame& frame, Sub x, Sub& y, Sub w, Sub h, Sub dy) {
  while (dy != 0) {
    const Sub step = dy > kMaxStep ? kMaxStep : dy < -kMaxStep ? -kMaxStep : dy;
    dy -= step;
    const Sub next = y + step;
    if (step > 0) {
      const int row = CellOf(next + h - 1);
      if (RowBlocked(frame, row, x, w)) {
        y = row * kCell - h;
        return true;
      }
    } else {
      const int row = CellOf(next);
      if (RowBlocked(frame, row, x, w)) {
        y = (row + 1) * kCell;
        return true;
      }
    }
    y = next;
  }
  return false;
}

Box HeroBox(const Hero& hero) { return {hero.x, hero.y, kHeroWidth, kHeroHeight}; }

} // namespace zt::play
