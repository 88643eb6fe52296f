#pragma once
// The number keys 1 to 4 (on the main keys or the keypad, without Ctrl,
// Alt or Shift) pick a tile from the row of recent tiles.

#include "editor/core/RecentTiles.h"

#include <QKeyEvent>

#include <optional>

namespace zt {

// The 0-based place in the recent row a key picks, if it is such a key.
inline std::optional<int> RecentTileKey(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  const int place = event.key() - Qt::Key_1;
  if (place < 0 || place >= RecentTiles::kSize) return std::nullopt;
  return place;
}

} // namespace zt
