/*
 * Lays out the map view with a one-cell-per-unit scroll bar on each side and two status-panel rows
 * below, and routes scrolling, zooming and wheel input to the view. The bars' values are the
 * view's top-left stage cell. Any change of a bar reaches ScrollChanged, which passes the origin
 * to the view, emits originChanged and refreshes the status line. Zoom reads the selection's stage
 * cells before changing the chip size, scrolls so the cell under the anchor stays put, then puts
 * the selection corners back on those cells.
 */
#include "editor/map/MapPage.h"

#include "document/StageGrid.h"
#include "editor/core/MapStatusText.h"
#include "editor/core/Zoom.h"
#include "editor/map/MapView.h"
#include "editor/map/RecentTileKey.h"
#include "editor/map/StatusPanels.h"

#include <QCursor>
#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace zt {
namespace {

constexpr int kWheelNotch = 120; // angle delta of one notch

// Range 0..last with step and page both one, so every value names one cell.
QScrollBar* CellScrollBar(Qt::Orientation orientation, int last, const char* name, QWidget* parent) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(name);
  bar->setRange(0, last);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  // The arrow keys belong to the main window, which scrolls by two cells.
  bar->setFocusPolicy(Qt::NoFocus);
  return bar;
}

} // namespace

// The bars end at the last column and row, so the origin can reach every stage cell; the view
// takes the stretching top-left slot, and each status row spans both columns.
MapPage::MapPage(DocumentEditor& editor, const PatternImage& pattern, QWidget* parent)
    : QWidget(parent), doc_(editor.document()), view_(new MapView(editor, pattern, this)),
      horizontal_(CellScrollBar(Qt::Horizontal, kStageWidth - 1, "ScrollBar1", this)),
      vertical_(CellScrollBar(Qt::Vertical, kStageHeight - 1, "ScrollBar2", this)),
      mapStatus_(new StatusPanels("MapStatus", this)), statusPanels_(new StatusPanels("StatusBar2", this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_, 0, 0);
  layout->addWidget(vertical_, 0, 1);
  layout->addWidget(horizontal_, 1, 0);
  layout->addWidget(mapStatus_, 2, 0, 1, 2);
  layout->addWidget(statusPanels_, 3, 0, 1, 2);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);

  connect(horizontal_, &QScrollBar::valueChanged, this, &MapPage::ScrollChanged);
  connect(vertical_, &QScrollBar::valueChanged, this, &MapPage::ScrollChanged);
  connect(view_, &MapView::scrollRequested, this, &MapPage::ScrollBy);
  connect(view_, &MapView::statusChanged, this, &MapPage::UpdateMapStatus);
  view_->installEventFilter(this);
  UpdateMapStatus();
}

void MapPage::SetStatusBar2Text(int panel, const QString& text) { statusPanels_->SetText(panel, text); }

void MapPage::ScrollBy(int dxCells, int dyCells) {
  ScrollTo(horizontal_->value() + dxCells, vertical_->value() + dyCells);
}

void MapPage::ScrollTo(int x, int y) {
  const int oldX = horizontal_->value(), oldY = vertical_->value();
  {
    // Both bars move first, so that a diagonal jump redraws once.
    const QSignalBlocker blockHorizontal(horizontal_);
    const QSignalBlocker blockVertical(vertical_);
    horizontal_->setValue(x);
    vertical_->setValue(y);
  }
  // The bars clamp x and y, and their blocked signals reported nothing, so only the clamped values
  // are compared: ScrollBy(2, 0) at the last column leaves both unchanged and nothing redraws.
  if (horizontal_->value() != oldX || vertical_->value() != oldY) ScrollChanged();
}

void MapPage::ScrollChanged() {
  view_->SetOrigin(horizontal_->value(), vertical_->value());
  emit originChanged(horizontal_->value(), vertical_->value());
  UpdateMapStatus();
}

void MapPage::UpdateMapStatus() {
  const auto texts = MapStatusTexts(doc_, view_->viewGeometry(), view_->pointer(), view_->selectedTile());
  for (int panel = 0; panel < StatusPanels::kPanelCount; ++panel)
    mapStatus_->SetText(panel, QString::fromStdString(texts[static_cast<std::size_t>(panel)]));
}

void MapPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int viewWidth = view_->width();
  // The panels take fractions of the view's width: a 1000-pixel view gives 200, 333, 200 and 200
  // pixels.
  mapStatus_->SetPanelWidth(0, viewWidth / 5);
  mapStatus_->SetPanelWidth(1, viewWidth / 3);
  mapStatus_->SetPanelWidth(2, viewWidth / 5);
  mapStatus_->SetPanelWidth(3, viewWidth / 5);
  for (int panel = 0; panel < StatusPanels::kPanelCount; ++panel)
    statusPanels_->SetPanelWidth(panel, statusPanels_->width() / 5);
}

void MapPage::Zoom(int percent, PixelPos around) {
  const ViewGeometry before = view_->viewGeometry();
  TileSelection& selection = view_->selection();
  // Read with the old geometry, before SetZoom changes the chip size and the same pixels name
  // other cells.
  const CellPos first = before.StageCellAt(selection.first), second = before.StageCellAt(selection.second);
  view_->SetZoom(percent);
  const ViewGeometry zoomed = view_->viewGeometry();
  const CellPos scroll = ScrollKeepingCell(before, around, zoomed.chipSize);
  // Zooming out shows no more beyond the stage's far edges than it must.
  ScrollTo(std::min(scroll.x, std::max(kStageWidth - zoomed.width / zoomed.chipSize, 0)),
           std::min(scroll.y, std::max(kStageHeight - zoomed.height / zoomed.chipSize, 0)));
  // The corners are view pixels: they move to where their cells are now.
  const ViewGeometry after = view_->viewGeometry();
  selection.first = after.CellPixel(first.x, first.y);
  selection.second = after.CellPixel(second.x, second.y);
  // The corners moved after the last redraw, so the view repaints to show them.
  view_->PresentView();
  emit originChanged(horizontal_->value(), vertical_->value()); // the viewport's size changed
  emit zoomChanged(view_->zoomPercent());
  UpdateMapStatus();
}

PixelPos MapPage::ZoomCentre() const {
  const QPoint pointer = view_->mapFromGlobal(QCursor::pos());
  if (view_->rect().contains(pointer)) return {pointer.x(), pointer.y()};
  return {view_->width() / 2, view_->height() / 2};
}

void MapPage::ZoomIn() { Zoom(zt::ZoomIn(view_->zoomPercent()), ZoomCentre()); }

void MapPage::ZoomOut() { Zoom(zt::ZoomOut(view_->zoomPercent()), ZoomCentre()); }

void MapPage::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<int> place = RecentTileKey(*event)) view_->PickRecentTile(*place);
  else QWidget::keyPressEvent(event);
}

bool MapPage::eventFilter(QObject* watched, QEvent* event) {
  // Only wheel turns over the view are taken; returning true keeps them from the view.
  if (watched != view_ || event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
  Wheel(*static_cast<QWheelEvent*>(event));
  return true;
}

void MapPage::Wheel(const QWheelEvent& event) {
  // Fine-grained wheels report parts of a notch; they add up to whole rows.
  wheelRemainder_ += event.angleDelta().y();
  // Division truncates toward zero: two 60-unit events give 0 notches and then 1 with nothing
  // left, and -150 gives -1 notch and keeps -30.
  const int notches = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ -= notches * kWheelNotch;
  if (notches == 0) return;
  if (!(event.modifiers() & Qt::ControlModifier)) {
    // A forward turn gives positive notches and moves up a row each.
    ScrollBy(0, -notches);
    return;
  }
  // With Ctrl the wheel zooms around the pointer, a step a notch.
  int percent = view_->zoomPercent();
  // Each notch applies one step from the current percent, so three forward notches call ZoomIn
  // three times.
  for (int i = 0; i < std::abs(notches); ++i) percent = notches > 0 ? zt::ZoomIn(percent) : zt::ZoomOut(percent);
  const QPoint at = event.position().toPoint();
  Zoom(percent, {at.x(), at.y()});
}

} // namespace zt
