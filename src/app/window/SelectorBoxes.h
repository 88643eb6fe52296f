#pragma once
// The two boxes of the selector bar: the stage selector and the tile
// selector.

#include <functional>

class QComboBox;
class QWidget;

namespace zt {

class MapView;

// The stage selector, disabled until a document is loaded; its items are
// set by the stage commands. Choosing an item calls `chosen` with its index.
QComboBox* MakeStageSelector(QWidget* parent, std::function<void(int)> chosen);
// Every tile by its character, in step with the view's selected tile both
// ways: choosing in the box selects in the view, and the other way round.
QComboBox* MakeTileSelector(MapView& view, QWidget* parent);

} // namespace zt
