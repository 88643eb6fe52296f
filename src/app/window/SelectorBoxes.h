#pragma once
// The two boxes of the selector bar: the stage selector and the tile
// selector.

class QComboBox;
class QWidget;

namespace zt {

class MapView;

// The stage selector, disabled until a document is loaded; its items are
// set by the stage commands.
QComboBox* MakeStageSelector(QWidget* parent);
// Every tile by its character, in step with the view's selected tile both
// ways: choosing in the box selects in the view, and the other way round.
QComboBox* MakeTileSelector(MapView& view, QWidget* parent);

} // namespace zt
