#pragma once
// Integer units of the player: positions and speeds are whole sixteenths of a
// pixel, so every build computes the same frames without floating point.

#include <cstdint>

namespace zt::play {

using Sub = std::int32_t; // a sixteenth of a pixel

inline constexpr Sub kPx = 16;
inline constexpr Sub kCellPx = 32;
inline constexpr Sub kCell = kCellPx * kPx;

inline constexpr int kColumns = 180;
inline constexpr int kRows = 30;
inline constexpr Sub kStageRight = kColumns * kCell;
inline constexpr Sub kStageBottom = kRows * kCell;

// The game area of the page: 16 x 10 cells.
inline constexpr Sub kViewWidth = 512 * kPx;
inline constexpr Sub kViewHeight = 320 * kPx;

// The cell a position lies in, rounding down also left of and above the
// stage: a cell is 2^9 sixteenths of a pixel, and C++20 shifts a negative
// number arithmetically.
static_assert(kCell == 1 << 9);
constexpr int CellOf(Sub position) { return position >> 9; }

// The keys held in one frame, as bits.
using Keys = std::uint8_t;
enum KeyBit : Keys {
  kLeft = 1u << 0,
  kRight = 1u << 1,
  kUp = 1u << 2,
  kDown = 1u << 3,
  kJump = 1u << 4,
  kAction = 1u << 5,
};

} // namespace zt::play
