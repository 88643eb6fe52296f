/*
 * Keeps an image of the current stage in which each cell is a 2 x 2 block, shown through a
 * PictureBox with a FrameShape child marking the part the map view shows. DrawOverview repaints
 * everything and runs on show and on toggle. While the window is visible, each edit repaints only
 * its changed cells through ShowEdit. The viewport frame follows the page's origin signal and,
 * through the event filter, the view's resizes. Presses and left drags turn an overview pixel into
 * a scroll target for the page.
 */
#include "editor/windows/OverviewWindow.h"

#include "document/StageDocument.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/windows/FrameShape.h"
#include "editor/windows/PictureBox.h"
#include "editor/windows/WindowToggle.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace zt {
namespace {

QColor OverviewColour(TileCode code) {
  const std::optional<Rgb> colour = TileOverviewColour(code);
  // A tile without an overview colour shows white, the same as the background.
  return colour ? QColor(colour->red, colour->green, colour->blue) : QColor(Qt::white);
}

} // namespace

OverviewWindow::OverviewWindow(const StageDocument& doc, MapPage& page, QWidget* parent)
    : QWidget(parent, Qt::Tool), doc_(doc), page_(page), picture_(kClientWidth, kClientHeight, QImage::Format_RGB32) {
  setObjectName("OverviewWindow");
  setWindowTitle(QString::fromUtf8("座標"));
  setFixedSize(kClientWidth, kClientHeight);
  picture_.fill(Qt::white);
  img_ = new PictureBox(picture_, "Img", this);
  scrollP_ = new FrameShape(FrameShape::Inside::Clear, "ScrollP", img_);

  connect(img_, &PictureBox::pressed, this, [this](QPoint at, Qt::MouseButton) { CenterViewAt(at.x(), at.y()); });
  connect(img_, &PictureBox::moved, this, [this](QPoint at, Qt::MouseButtons held) {
    if (held & Qt::LeftButton) CenterViewAt(at.x(), at.y());
  });
  connect(&page_, &MapPage::originChanged, this, [this] {
    if (isVisible()) MoveViewport();
  });
  // The filter catches the view's resize events, which change how many cells the frame covers.
  page_.view().installEventFilter(this);
  // Every edit shows while the window is shown; a hidden window is redrawn
  // when it appears.
  page_.view().editor().AddListener([self = QPointer<OverviewWindow>(this)](const DocumentEdit& edit) {
    // The QPointer makes edits that arrive after this window is destroyed do nothing, since this
    // listener stays registered with the editor.
    if (self && self->isVisible()) self->ShowEdit(edit);
  });
  MoveViewport();
}

int OverviewWindow::PixelsPerOverviewPixel() const {
  // With 2 overview pixels per cell, a chip size of 16 gives 8 view pixels per overview pixel.
  // Chips smaller than 2 give 1, so MoveViewport never divides by zero.
  return std::max(page_.view().viewGeometry().chipSize / kCellPixels, 1);
}

void OverviewWindow::FillCell(QPainter& painter, int x, int y, TileCode code) {
  painter.fillRect(kCellPixels * x, kCellPixels * y, kCellPixels, kCellPixels, OverviewColour(code));
}

void OverviewWindow::DrawOverview() {
  {
    QPainter painter(&picture_);
    picture_.fill(Qt::white);
    for (int y = 0; y < kStageHeight; ++y)
      for (int x = 0; x < kStageWidth; ++x) FillCell(painter, x, y, doc_.GetCell(x, y));
  }
  img_->update();
  MoveViewport();
}

void OverviewWindow::ShowEdit(const DocumentEdit& edit) {
  // The union of the changed cells, so that only that rectangle is repainted. It stays empty when
  // no cell of this stage changed.
  QRect changed;
  {
    QPainter painter(&picture_);
    for (const CellChange& c : edit.cells) {
      // An undo may restore cells of a stage not shown here.
      if (c.stage != doc_.currentStage) continue;
      FillCell(painter, c.x, c.y, c.after);
      changed |= QRect(kCellPixels * c.x, kCellPixels * c.y, kCellPixels, kCellPixels);
    }
  }
  if (!changed.isEmpty()) img_->update(changed);
}

QRect OverviewWindow::viewportRect() const { return scrollP_->geometry(); }

void OverviewWindow::MoveViewport() {
  const ViewGeometry view = page_.view().viewGeometry();
  const int scale = PixelsPerOverviewPixel();
  // The frame starts at the scroll position in cells times 2, and its size is the view size
  // divided by the scale. A 640 x 480 view at scale 8 gives an 80 x 60 frame.
  scrollP_->setGeometry(kCellPixels * view.scrollX, kCellPixels * view.scrollY, view.width / scale,
                        view.height / scale);
}

void OverviewWindow::CenterViewAt(int px, int py) {
  const ViewGeometry view = page_.view().viewGeometry();
  const int scale = PixelsPerOverviewPixel();
  // Each side is the frame size less 2. For an 80 x 60 frame pressed at (100, 10): a = 100 - 39 =
  // 61 and b = max(10 - 29, 0) = 0, so the page scrolls to cell (30, 0).
  const int w = view.width / scale - 2, h = view.height / scale - 2;
  int a = std::max(px - w / 2, 0), b = std::max(py - h / 2, 0);
  // Near the right or bottom edge the rectangle is pulled back so that it ends at the image's
  // edge.
  if (a + w > kClientWidth) a = kClientWidth - w;
  if (b + h > kClientHeight) b = kClientHeight - h;
  // The page clamps to the bars' ranges and moves the viewport when it scrolls.
  page_.ScrollTo(a / kCellPixels, b / kCellPixels);
}

void OverviewWindow::Toggle() {
  // A window that was already shown, behind others, is brought up redrawn too.
  if (doc_.loaded && ToggleWindow(*this)) DrawOverview();
}

void OverviewWindow::showEvent(QShowEvent* event) {
  // Cell writes are not followed while hidden: what is shown must be redrawn.
  DrawOverview();
  QWidget::showEvent(event);
}

bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only resizes of the map view matter here. The event is passed on, so the view still handles
  // it.
  if (watched == &page_.view() && event->type() == QEvent::Resize && isVisible()) MoveViewport();
  return QWidget::eventFilter(watched, event);
}

} // namespace zt
