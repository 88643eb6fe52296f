#pragma once
// The map page of the main window: the map view with its two scroll bars
// (one unit per cell), the status line "MapStatus" under it and the second
// status bar "StatusBar2".

#include "editor/core/ViewCoordinates.h"

#include <QWidget>

class QScrollBar;

namespace zt {

class DocumentEditor;
class MapView;
class PatternImage;
class StageDocument;
class StatusPanels;

class MapPage : public QWidget {
  Q_OBJECT

 public:
  MapPage(DocumentEditor& editor, const PatternImage& pattern, QWidget* parent = nullptr);

  MapView& view() { return *view_; }
  QScrollBar& horizontalBar() { return *horizontal_; } // columns 0..179
  QScrollBar& verticalBar() { return *vertical_; }     // rows 0..29
  StatusPanels& mapStatus() { return *mapStatus_; }
  StatusPanels& statusPanels() { return *statusPanels_; }
  void SetStatusBar2Text(int panel, const QString& text);

  // Moves the view by whole cells (the arrow keys move it 2); the bars clamp.
  void ScrollBy(int dxCells, int dyCells);
  // Jumps: the view's top-left cell becomes (x, y), clamped to the bars' ranges.
  void ScrollTo(int x, int y);
  // Refreshes the four panels of the status line from the pointer position.
  void UpdateMapStatus();
  // Zooms the view to `percent` (0: the options' chip size) keeping the
  // stage cell under `around` (view pixels) under it, as far as the stage's
  // far edges allow when it fits in the view; the selection stays on its
  // cells.
  void Zoom(int percent, PixelPos around);
  // One zoom step in or out around the pointer, or the view's middle when
  // the pointer is elsewhere.
  void ZoomIn();
  void ZoomOut();

 signals:
  // The view's top-left cell changed (the overview window moves its viewport).
  void originChanged(int scrollX, int scrollY);
  // The zoom changed to this many percent.
  void zoomChanged(int percent);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The number keys pick from the recent tiles.
  void keyPressEvent(QKeyEvent* event) override;
  // Takes the wheel turns over the map view.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollChanged();
  void Wheel(const QWheelEvent& event);
  PixelPos ZoomCentre() const;

  const StageDocument& doc_;
  MapView* view_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  StatusPanels* mapStatus_;
  StatusPanels* statusPanels_;
  int wheelRemainder_ = 0; // eighths of a degree not yet turned into a row
};

} // namespace zt
