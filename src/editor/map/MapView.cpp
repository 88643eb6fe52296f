#include "editor/map/MapView.h"

#include "document/StageDocument.h"
#include "editor/core/FloodFill.h"
#include "editor/core/PenLine.h"
#include "editor/core/PenUndo.h"
#include "editor/core/Stamp.h"
#include "editor/core/TileMatch.h"
#include "editor/core/Zoom.h"
#include "editor/map/MapOverlays.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace zt {
namespace {

QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

// More changed cells than this redraw the whole view.
constexpr std::size_t kCellByCellLimit = 32;

PixelPos PixelAt(const QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  return {at.x(), at.y()};
}

} // namespace

MapView::MapView(DocumentEditor& editor, const PatternImage& pattern, QWidget* parent)
    : QWidget(parent), doc_(editor.document()), renderer_(doc_, pattern), editor_(editor) {
  editor_.AddListener([this](const DocumentEdit& edit) { ShowEdit(edit); });
  setObjectName("StageMap");
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  renderer_.SetOptions(options_);
  EnsureBufferCovers(ScreenSize());
}

void MapView::EnsureBufferCovers(QSize size) {
  // The buffer is as large as the screen; a view spread over a larger area
  // (another screen, a wide window) gets a larger one.
  if (!buffer_.isNull() && buffer_.width() >= size.width() && buffer_.height() >= size.height()) return;
  buffer_ = QImage(size.expandedTo(buffer_.size()), QImage::Format_RGB32);
  buffer_.fill(Qt::white);
}

ViewGeometry MapView::viewGeometry() const {
  return {zoom_ > 0 ? ZoomChipSize(zoom_) : options_.chipSize(), scrollX_, scrollY_, width(), height()};
}

void MapView::SetZoom(int percent) {
  zoom_ = percent;
  Redraw();
}

int MapView::zoomPercent() const { return viewGeometry().chipSize * 100 / kFullChipSize; }

void MapView::SetOptions(const MapViewOptions& options) {
  // A chip size chosen in the options replaces the zoom.
  if (options.mini != options_.mini) zoom_ = 0;
  options_ = options;
  renderer_.SetOptions(options);
  Redraw();
}

void MapView::SetOrigin(int scrollX, int scrollY) {
  scrollX_ = scrollX;
  scrollY_ = scrollY;
  Redraw();
}

void MapView::RebuildView() {
  EnsureBufferCovers(size());
  renderer_.SetButtonFace(palette().color(QPalette::Button));
  renderer_.RebuildView(buffer_, viewGeometry());
}

void MapView::PresentView() { update(); }

void MapView::DrawChangedCell(const CellChange& change) {
  const ViewGeometry view = viewGeometry();
  QRect changed = renderer_.TileRect(view, change.before, change.x, change.y);
  {
    QPainter painter(&buffer_);
    renderer_.ClearFootprint(painter, view, change.before, change.x, change.y);
    if (change.after != 0) {
      renderer_.DrawTileAt(painter, view, change.after, change.x, change.y);
      changed |= renderer_.TileRect(view, change.after, change.x, change.y);
    }
  }
  // Only the touched cell changed: repaint just that part of the screen.
  update(changed);
}

void MapView::ShowEdit(const DocumentEdit& edit) {
  if (edit.cells.size() > kCellByCellLimit) {
    Redraw();
    return;
  }
  for (const CellChange& change : edit.cells)
    if (change.stage == doc_.currentStage) DrawChangedCell(change);
}

void MapView::PenSetCell(TileCode code, int x, int y) {
  if (!InStage(x, y) || doc_.GetCell(x, y) == code) return;
  editor_.ApplyCell(kPenStepName, doc_.currentStage, x, y, code);
}

void MapView::FloodFill(int x, int y) {
  QElapsedTimer timer;
  timer.start();
  std::optional<CellRect> limit;
  if (!options_.fillEverywhere) limit = viewGeometry().FullyVisibleCells();
  const CellPos start{x, y};
  const TileCode tile = selectedTile_;
  UseTile(tile);
  if (editor_.Record("塗りつぶし", [&](StageDocument& d) { zt::FloodFill(d, start, tile, limit); }) == 0) return;
  emit simpleStatusTextChanged(QString::number(timer.nsecsElapsed() / 1000) + ".");
}

bool MapView::stamping() const { return stamp_ && CanStamp(*stamp_); }

void MapView::PenPaint(CellPos cell) {
  if (!InStage(cell.x, cell.y)) return;
  if (stamping()) {
    editor_.Apply({"スタンプ", StampChanges(*stamp_, doc_.currentStage, cell, stampEmpty_), {}, {}});
  } else {
    PenSetCell(selectedTile_, cell.x, cell.y);
    UseTile(selectedTile_);
  }
  lastPaintedStage_ = doc_.currentStage;
  lastPainted_ = cell;
}

void MapView::DocumentReplaced() {
  lastPaintedStage_ = -1;
  if (selection_.cells) selection_.active = false;
}

void MapView::UseTile(TileCode code) {
  if (!recent_.tiles().empty() && recent_.tiles().front() == code) return;
  recent_.Use(code);
  emit recentTilesChanged();
}

void MapView::PickRecentTile(int place) {
  if (const std::optional<TileCode> code = recent_.At(place)) SelectTile(*code);
}

void MapView::SelectByTile(CellPos cell, bool wholeStage) {
  if (!InStage(cell.x, cell.y)) return;
  const TileCode code = doc_.GetCell(cell.x, cell.y);
  CellMask cells = wholeStage ? AllLike(doc_, code) : ConnectedLike(doc_, cell);
  const int count = cells.Count();
  selection_.SelectCells(std::move(cells), viewGeometry());
  PresentView();
  emit simpleStatusTextChanged(
      QString::fromUtf8("「%1」を%2マス選択しました。").arg(QChar::fromLatin1(TileCodeToChar(code))).arg(count));
}

void MapView::SelectTile(TileCode code) {
  if (code > kLastTileCode) return;
  selectedTile_ = code;
  emit selectedTileChanged(code);
  emit statusChanged();
}

void MapView::SetTool(DrawingTool tool) {
  tool_ = tool;
  rectangleDragging_ = false;
  if (ToolClearsSelection(tool)) selection_.active = false;
}

void MapView::PickTile(CellPos cell) {
  // Cells beyond the stage and unrecognised codes are not tiles one can paint with.
  if (!InStage(cell.x, cell.y)) return;
  const TileCode code = doc_.GetCell(cell.x, cell.y);
  if (code <= kLastTileCode) SelectTile(code);
}

void MapView::paintEvent(QPaintEvent* event) {
  if (!doc_.loaded) return;
  const ViewGeometry view = viewGeometry();
  QPainter painter(this);
  const QRect area = event->rect() & rect();
  painter.drawImage(area.topLeft(), buffer_, area);
  if (options_.grid) DrawGrid(painter, view, options_);
  if (selection_.active && selection_.cells) DrawSelectedCells(painter, view, *selection_.cells);
  else if (selection_.active) DrawSelectionOutline(painter, selection_.Outline(view.chipSize));
  if (rectangleDragging_) DrawRectanglePreview(painter, rectangle_.Block(), view.chipSize);
  if (showPlayOverlay_ && playOverlay_.stage == doc_.currentStage) DrawPlayOverlay(painter, view, playOverlay_);
}

void MapView::SetPlayOverlay(PlayOverlay overlay) {
  playOverlay_ = std::move(overlay);
  update();
}

void MapView::ShowPlayOverlay(bool show) {
  showPlayOverlay_ = show;
  update();
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RebuildView();
}

void MapView::mousePressEvent(QMouseEvent* event) {
  const ViewGeometry view = viewGeometry();
  const PixelPos at = PixelAt(event);
  const CellPos cell = view.StageCellAt(at);
  const Qt::MouseButtons buttons = event->buttons();
  const bool left = buttons & Qt::LeftButton, right = buttons & Qt::RightButton;
  const QPoint global = event->globalPosition().toPoint();
  if (right && specialSwitch_) {
    rightClickCell_ = view.ViewCellAt(at);
    if (InStage(cell.x, cell.y)) emit mapMenuRequested(global);
  } else if (left && tool_ == DrawingTool::Pen) {
    if (!penStroke_) editor_.BeginStep();
    penStroke_ = true;
    penCell_ = cell;
    // Shift erases the pressed cell; Ctrl draws a straight line from where
    // the pen last painted on this stage, as one step.
    const bool line = (event->modifiers() & Qt::ControlModifier) && lastPaintedStage_ == doc_.currentStage;
    if (event->modifiers() & Qt::ShiftModifier) {
      PenSetCell(0, cell.x, cell.y);
    } else if (line) {
      for (const CellPos& on : PenLineCells(lastPainted_, cell)) PenPaint(on);
    } else {
      PenPaint(cell);
    }
    selection_.active = false;
  } else if (left && tool_ == DrawingTool::Select && (event->modifiers() & Qt::ControlModifier)) {
    SelectByTile(cell, event->modifiers() & Qt::ShiftModifier);
  } else if (left && tool_ == DrawingTool::Select) {
    selection_.Start(view.CellCornerAt(at));
    PresentView();
  } else if (right && tool_ == DrawingTool::Select && selection_.active) {
    emit selectionMenuRequested(global);
  } else if (left && tool_ == DrawingTool::Fill) {
    FloodFill(cell.x, cell.y);
  } else if (right) {
    PickTile(cell);
  } else if (left && tool_ == DrawingTool::Rectangle) {
    rectangle_.Press(view.ViewCellAt(at));
    rectangleDragging_ = true;
    PresentView();
  } else if (buttons & Qt::MiddleButton) {
    dragAnchor_ = at;
    setCursor(Qt::SizeAllCursor);
  }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  const ViewGeometry view = viewGeometry();
  const PixelPos at = PixelAt(event);
  pointer_ = at;
  const Qt::MouseButtons buttons = event->buttons();
  const bool left = buttons & Qt::LeftButton;
  if (left && tool_ == DrawingTool::Pen) {
    // The cells on the way from the stroke's last position, however fast
    // the drag, then the cell under the pointer (already painted when the
    // way led to it).
    const CellPos cell = view.StageCellAt(at);
    for (const CellPos& between : PenLineCells(penStroke_ ? penCell_ : cell, cell)) PenPaint(between);
    PenPaint(cell);
    penCell_ = cell;
  } else if (left && tool_ == DrawingTool::Select) {
    // A selection by tile keeps its cells while the button is held.
    if (!selection_.cells && selection_.MoveSecond(view.CellCornerAt(at))) PresentView();
  } else if (left && tool_ == DrawingTool::Rectangle) {
    if (rectangleDragging_ && rectangle_.Move(view.ViewCellAt(at))) PresentView();
  } else if (buttons & Qt::MiddleButton) {
    MiddleDrag(at);
  }
  emit statusChanged();
}

void MapView::MiddleDrag(PixelPos at) {
  // One cell for every two pixels of travel; an odd pixel stays in the
  // anchor, so slow drags that arrive a pixel at a time scroll too.
  const int cellsX = (dragAnchor_.x - at.x) / 2;
  const int cellsY = (dragAnchor_.y - at.y) / 2;
  dragAnchor_.x -= cellsX * 2;
  dragAnchor_.y -= cellsY * 2;
  if (cellsX != 0 || cellsY != 0) emit scrollRequested(-cellsX, -cellsY);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) setCursor(Qt::CrossCursor);
  if (penStroke_ && !(event->buttons() & Qt::LeftButton)) {
    penStroke_ = false;
    editor_.EndStep();
  }
  if (tool_ != DrawingTool::Rectangle || event->button() != Qt::LeftButton || !rectangleDragging_) return;
  rectangleDragging_ = false;
  // The release clamps to the view in 32-pixel units, also with mini chips;
  // a zoomed view counts its own cells, so a rectangle reaches as far as it shows.
  const int chip = viewGeometry().chipSize, unit = zoom_ > 0 ? chip : kFullChipSize;
  if (const auto block = rectangle_.ReleaseBlock(width() * kFullChipSize / unit, height() * kFullChipSize / unit)) {
    const TileCode tile = selectedTile_;
    UseTile(tile);
    // A drawn rectangle counts as an edit even when every cell stayed.
    editor_.Record(
        "矩形", [&](StageDocument& d) { FillViewBlock(d, *block, scrollX_, scrollY_, tile); }, MarkRule::Always);
  }
  PresentView();
}

} // namespace zt
