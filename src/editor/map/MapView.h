#pragma once
// The map view "StageMap": the current stage drawn through a back buffer,
// with the grid, the selection outline and the rectangle preview on top,
// and the mouse editing of the four drawing tools.

#include "editor/core/DocumentEditor.h"
#include "editor/core/DrawingTool.h"
#include "editor/core/RecentTiles.h"
#include "editor/core/RectangleDrag.h"
#include "editor/core/Stamp.h"
#include "editor/core/TileClipboard.h"
#include "editor/core/TileSelection.h"
#include "editor/core/ViewGeometry.h"
#include "editor/map/MapOverlays.h"
#include "editor/map/MapRenderer.h"
#include "editor/map/MapViewOptions.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace zt {

class PatternImage;
class StageDocument;

class MapView : public QWidget {
  Q_OBJECT

 public:
  MapView(DocumentEditor& editor, const PatternImage& pattern, QWidget* parent = nullptr);

  // Applies the view settings (chip size, text colour, overlays), rebuilds and presents.
  void SetOptions(const MapViewOptions& options);
  const MapViewOptions& options() const { return options_; }
  // Chip size, scroll position and the widget's current size.
  ViewGeometry viewGeometry() const;
  // The zoom in percent of 32-pixel chips; 0 (the start, and after the
  // options change the chip size) follows the options' chip size. Rebuilds
  // and presents; MapPage::Zoom keeps the pointer's cell in place.
  void SetZoom(int percent);
  int zoomPercent() const;
  // The zoom chosen in the view, or 0 while it follows the chip size.
  int chosenZoom() const { return zoom_; }
  // The stage cell at the view's top-left pixel; rebuilds and presents.
  void SetOrigin(int scrollX, int scrollY);

  // Redraws every visible cell into the back buffer.
  void RebuildView();
  // Shows the back buffer with grid, selection outline and rectangle preview;
  // nothing is shown while the document is not loaded.
  void PresentView();
  void Redraw() {
    RebuildView();
    PresentView();
  }
  // One pen edit of a stage cell through the edit layer, a cell of the
  // history's pen step (which the four-cell pen undo reads); nothing happens
  // outside the stage or when the cell already holds the code.
  void PenSetCell(TileCode code, int x, int y);
  // The fill tool at a stage cell.
  void FloodFill(int x, int y);

  TileCode selectedTile() const { return selectedTile_; }
  // Makes a tile (0..65) the selected one; announces it to the palette and
  // the tile box.
  void SelectTile(TileCode code);
  DrawingTool tool() const { return tool_; }
  void SetTool(DrawingTool tool);
  bool specialSwitch() const { return specialSwitch_; }
  void SetSpecialSwitch(bool on) { specialSwitch_ = on; }
  // The last play's path or check's region over its stage, and whether it shows.
  void SetPlayOverlay(PlayOverlay overlay);
  void ShowPlayOverlay(bool show);
  const PlayOverlay& playOverlay() const { return playOverlay_; }

  // Stamp mode: the pen paints this block, with its top-left cell at each
  // cell it passes, while the block holds more than one cell; null paints
  // the selected tile.
  void SetStamp(const TileClipboard* block, StampEmpty empty = StampEmpty::Written) {
    stamp_ = block;
    stampEmpty_ = empty;
  }
  bool stamping() const;
  // A new or read document: the pen has painted nothing in it yet, and a
  // selection by tile held the old document's cells.
  void DocumentReplaced();
  // The tiles painted with lately, newest first, and a pick from that row.
  const RecentTiles& recentTiles() const { return recent_; }
  void PickRecentTile(int place);

  TileSelection& selection() { return selection_; }
  // The one path of every cell edit of the document shown here.
  DocumentEditor& editor() { return editor_; }
  // The view cell (without scroll) of the last right click that opened the map menu.
  CellPos rightClickCell() const { return rightClickCell_; }
  // The last pointer position over the view, in view pixels.
  PixelPos pointer() const { return pointer_; }
  const QImage& backBuffer() const { return buffer_; }

 signals:
  // The main status bar's simple text (the fill timing).
  void simpleStatusTextChanged(const QString& text);
  void selectedTileChanged(int code);
  void recentTilesChanged();
  // A right click with the special switch on, over a stage cell.
  void mapMenuRequested(const QPoint& globalPos);
  // A right click with the select tool while a selection is active.
  void selectionMenuRequested(const QPoint& globalPos);
  // The middle-button drag moves the scroll bars by whole cells.
  void scrollRequested(int dxCells, int dyCells);
  // The pointer moved or a tile was picked: the status line is out of date.
  void statusChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void EnsureBufferCovers(QSize size);
  // Draws what an edit changed: cell by cell for a few cells of the stage
  // shown, the whole view for more.
  void ShowEdit(const DocumentEdit& edit);
  // Clears the old tile's footprint and draws the new tile; the rest of the
  // back buffer stays as it was.
  void DrawChangedCell(const CellChange& change);
  void PickTile(CellPos cell);
  // The pen at one stage cell: the selected tile, or the stamp's block.
  void PenPaint(CellPos cell);
  // The select tool with Ctrl: the cells connected to `cell` holding its
  // tile, or with Shift as well every cell of the stage holding it.
  void SelectByTile(CellPos cell, bool wholeStage);
  // A painting tool used a tile: it goes to the front of the recent row.
  void UseTile(TileCode code);
  void MiddleDrag(PixelPos at);

  const StageDocument& doc_;
  MapRenderer renderer_;
  MapViewOptions options_;
  int scrollX_ = 0, scrollY_ = 0;
  int zoom_ = 0;
  QImage buffer_;

  DrawingTool tool_ = DrawingTool::Pen;
  bool specialSwitch_ = false;
  TileCode selectedTile_ = 0;
  TileSelection selection_;
  DocumentEditor& editor_;
  bool penStroke_ = false; // a pen stroke is one step of the edit history
  CellPos penCell_;        // the stage cell of the stroke's last pointer position
  // Where the pen last painted, the start of a Ctrl + click line; stage -1: nowhere yet.
  int lastPaintedStage_ = -1;
  CellPos lastPainted_;
  const TileClipboard* stamp_ = nullptr;
  StampEmpty stampEmpty_ = StampEmpty::Written;
  RecentTiles recent_;
  RectangleDrag rectangle_;
  bool rectangleDragging_ = false;
  PlayOverlay playOverlay_;
  bool showPlayOverlay_ = true;
  PixelPos dragAnchor_;
  CellPos rightClickCell_;
  PixelPos pointer_;
};

} // namespace zt
