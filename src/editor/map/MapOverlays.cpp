/*
 * Paints the map view's overlays with a QPainter: the grid, the selection outline, the highlight
 * of a selection by tile, the rectangle tool's preview and the play trace. Each function saves the
 * painter on entry with PainterState and restores it on return, so the pens, brushes and
 * composition modes set here do not carry into the caller's later drawing. Several overlays draw
 * with RasterOp_NotDestination, which inverts the pixels under them so the lines show on any tile
 * colours.
 */
#include "editor/map/MapOverlays.h"

#include <QPainter>
#include <QPolygon>

#include <cstdlib>

namespace zt {
namespace {

// Grid types 1 to 4 choose dashed styles; any other value, 0 included, gives a solid line.
Qt::PenStyle GridPenStyle(int gridType) {
  switch (gridType) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// Restores the painter when an overlay is done with it.
class PainterState {
 public:
  // The state is saved here and restored by the destructor, even if an overlay returns early.
  explicit PainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
  ~PainterState() { painter_.restore(); }
  PainterState(const PainterState&) = delete;
  PainterState& operator=(const PainterState&) = delete;

 private:
  QPainter& painter_;
};

} // namespace

void DrawGrid(QPainter& painter, const ViewGeometry& view, const MapViewOptions& options) {
  const PainterState state(painter);
  // Grid colour type 0 means an inverting grid: the pixels beneath are inverted, and the
  // configured colour is not used.
  const bool invert = options.gridColType == 0;
  QPen pen(invert ? QColor(Qt::black) : ColourFromConfig(options.gridColor), 1, GridPenStyle(options.gridType));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  if (invert) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  // k runs to width / chipSize inclusive, so with width 640 and chipSize 32 the lines fall at x =
  // 0, 32, and so on up to 640, which is 21 lines.
  for (int k = 0; k <= view.width / view.chipSize; ++k) {
    const int x = k * view.chipSize;
    painter.drawLine(x, 0, x, view.height - 1);
  }
  for (int k = 0; k <= view.height / view.chipSize; ++k) {
    const int y = k * view.chipSize;
    painter.drawLine(0, y, view.width - 1, y);
  }
}

void DrawSelectionOutline(QPainter& painter, const PixelRect& outline) {
  const PainterState state(painter);
  painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  // The four corners are joined, and drawPolygon closes the shape back to the first corner.
  const QPolygon path({QPoint(outline.left, outline.top), QPoint(outline.left, outline.bottom),
                       QPoint(outline.right, outline.bottom), QPoint(outline.right, outline.top)});
  painter.drawPolygon(path);
}

void DrawSelectedCells(QPainter& painter, const ViewGeometry& view, const CellMask& cells) {
  const PainterState state(painter);
  // Only the cells currently drawn in the view are visited.
  const CellRect shown = view.DrawnCells();
  const int chip = view.chipSize;
  for (int x = shown.left; x < shown.right; ++x)
    for (int y = shown.top; y < shown.bottom; ++y)
      if (cells.Has({x, y})) {
        const PixelPos at = view.CellPixel(x, y);
        // In the first pass, each selected cell gets a translucent white wash.
        painter.fillRect(at.x, at.y, chip, chip, QColor(255, 255, 255, 90));
      }
  painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  // In the second pass, a cell edge is drawn only where the neighbour on that side is not
  // selected, so the lines trace the border of the region. For two selected cells side by side,
  // the edge they share is not drawn.
  for (int x = shown.left; x < shown.right; ++x)
    for (int y = shown.top; y < shown.bottom; ++y) {
      if (!cells.Has({x, y})) continue;
      const PixelPos at = view.CellPixel(x, y);
      if (!cells.Has({x - 1, y})) painter.drawLine(at.x, at.y, at.x, at.y + chip);
      if (!cells.Has({x + 1, y})) painter.drawLine(at.x + chip, at.y, at.x + chip, at.y + chip);
      if (!cells.Has({x, y - 1})) painter.drawLine(at.x, at.y, at.x + chip, at.y);
      if (!cells.Has({x, y + 1})) painter.drawLine(at.x, at.y + chip, at.x + chip, at.y + chip);
    }
}

void DrawRectanglePreview(QPainter& painter, const CellRect& viewBlock, int chipSize) {
  const PainterState state(painter);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QBrush(QColor(128, 128, 128), Qt::DiagCrossPattern));
  // The outline lies on the block's edge pixels, inside the block.
  painter.drawRect(viewBlock.left * chipSize, viewBlock.top * chipSize, viewBlock.width() * chipSize - 1,
                   viewBlock.height() * chipSize - 1);
}

void DrawPlayOverlay(QPainter& painter, const ViewGeometry& view, const PlayOverlay& overlay) {
  const PainterState state(painter);
  // Path points are in full-size stage pixels. ScreenLength scales them to the view, and these
  // scroll offsets then shift them into the window.
  const int left = view.scrollX * view.chipSize;
  const int top = view.scrollY * view.chipSize;
  // The reachable cells washed blue and hatched, to show on any background.
  painter.setPen(Qt::NoPen);
  // The same cells are painted twice: first with the blue wash, then with the hatch on top.
  for (const QBrush& brush : {QBrush(QColor(0, 60, 255, 100)), QBrush(QColor(0, 0, 140), Qt::BDiagPattern)})
    for (const CellPos& cell : overlay.reachable)
      if (view.CellInView(cell.x, cell.y)) {
        const PixelPos at = view.CellPixel(cell.x, cell.y);
        painter.fillRect(at.x, at.y, view.chipSize, view.chipSize, brush);
      }
  // One line per stretch of the path: a jump of more than two cells between
  // frames (a life lost, a warp) starts a new one.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 0, 128), 2));
  painter.setBrush(Qt::NoBrush);
  QPolygon line;
  const auto flush = [&] {
    // A stretch with a single point draws nothing.
    if (line.size() > 1) painter.drawPolyline(line);
    line.clear();
  };
  for (std::size_t i = 0; i < overlay.path.size(); ++i) {
    const PixelPos& point = overlay.path[i];
    // The jump is measured in the path's unscaled units, so the threshold does not change with the
    // zoom.
    if (i > 0 && (std::abs(point.x - overlay.path[i - 1].x) > 2 * kFullChipSize ||
                  std::abs(point.y - overlay.path[i - 1].y) > 2 * kFullChipSize))
      flush();
    line << QPoint(view.ScreenLength(point.x) - left, view.ScreenLength(point.y) - top);
  }
  flush();
}

} // namespace zt
