#pragma once
// Points on a circle without floating point: 64 angles a turn.

#include "play/core/Units.h"

namespace zt::play {

// sin(angle * 2 pi / 64) * 256, rounded.
inline constexpr int kSine[64] = {0,    25,   50,   74,   98,   121,  142,  162,  181,  198,  213,  226,  237,
                                  245,  251,  255,  256,  255,  251,  245,  237,  226,  213,  198,  181,  162,
                                  142,  121,  98,   74,   50,   25,   0,    -25,  -50,  -74,  -98,  -121, -142,
                                  -162, -181, -198, -213, -226, -237, -245, -251, -255, -256, -255, -251, -245,
                                  -237, -226, -213, -198, -181, -162, -142, -121, -98,  -74,  -50,  -25};

constexpr int Sine(int angle) { return kSine[angle & 63]; }
constexpr int Cosine(int angle) { return kSine[(angle + 16) & 63]; }

// The offset of a point `radius` away at `angle`, angle 0 straight up; angles
// grow clockwise on screen, or anticlockwise when `anticlockwise`.
struct Offset {
  Sub dx;
  Sub dy;
};
constexpr Offset OnCircle(int angle, Sub radius, bool anticlockwise) {
  const Sub dx = radius * Sine(angle) / 256;
  return {anticlockwise ? -dx : dx, -radius * Cosine(angle) / 256};
}

} // namespace zt::play
