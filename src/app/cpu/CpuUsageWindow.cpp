/*
 * Draws the CPU usage graph and drives its sampling. A QTimer, started on show and stopped on
 * hide, calls Tick; Tick reads one load sample into the CpuGraph and schedules a repaint.
 * paintEvent maps each graph point into the plot area through PlotPosition. It draws labelled
 * horizontal grid lines from 30 to 100, vertical grid lines at multiples of five that scroll with
 * the counter, the rotated axis title and the red sample line. Closing only hides the widget, so
 * the graph keeps its state between showings.
 */
#include "app/cpu/CpuUsageWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace zt {
namespace {

// Room around the plot for the y axis title and labels.
constexpr int kLeftMargin = 58;
constexpr int kMargin = 12;
// Vertical grid lines stand at multiples of this x, so they move with the graph.
constexpr int kXGridStep = 5;

} // namespace

CpuUsageWindow::CpuUsageWindow(QWidget* parent, std::string statPath)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), sampler_(std::move(statPath)) {
  setObjectName("Form11");
  setWindowTitle("CPU使用率");
  resize(kWidth, kHeight);
  timer_.setInterval(kSampleMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &CpuUsageWindow::Tick);
}

void CpuUsageWindow::Tick() {
  graph_.AddSample(sampler_.Sample());
  update();
}

QRectF CpuUsageWindow::plotArea() const {
  return QRectF(kLeftMargin, kMargin, width() - kLeftMargin - kMargin, height() - 2 * kMargin);
}

QPointF CpuUsageWindow::PlotPosition(const GraphPoint& point) const {
  const QRectF area = plotArea();
  // Width of the x range in counter steps, floored at 1 so the division below cannot be by zero.
  // Before any sample it is 20 - 0 = 20; after one sample it is 21 - 1 = 20.
  const double span = std::max(graph_.counter() - graph_.xMinimum(), 1);
  const double x = area.left() + (point.x - graph_.xMinimum()) * area.width() / span;
  // 30 maps to the plot bottom and 100 to its top, so 65 lands halfway up: (65 - 30) / 70 = 0.5.
  // Values under 30 fall below the plot and are clipped in paintEvent.
  const double y =
      area.bottom() - (point.y - CpuGraph::kYMinimum) * area.height() / (CpuGraph::kYMaximum - CpuGraph::kYMinimum);
  return {x, y};
}

void CpuUsageWindow::showEvent(QShowEvent* event) {
  timer_.start();
  QWidget::showEvent(event);
}

void CpuUsageWindow::hideEvent(QHideEvent* event) {
  timer_.stop();
  QWidget::hideEvent(event);
}

void CpuUsageWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the widget alive; hide() then triggers hideEvent, which stops the
  // timer.
  event->ignore();
  hide();
}

void CpuUsageWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QRectF area = plotArea();

  const QPen grid(QColor(192, 192, 192), 1, Qt::DotLine);
  const QFontMetrics metrics(font());
  for (int y = CpuGraph::kYMinimum; y <= CpuGraph::kYMaximum; y += CpuGraph::kYStep) {
    const double at = PlotPosition({0, y}).y();
    painter.setPen(grid);
    painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
    painter.setPen(Qt::black);
    const QString label = QString::number(y);
    painter.drawText(QPointF(area.left() - 4 - metrics.horizontalAdvance(label), at + metrics.ascent() / 2.0), label);
  }
  painter.setPen(grid);
  // Rounds xMinimum up to the next multiple of kXGridStep: 6 gives (6 + 4) / 5 * 5 = 10, and 10
  // stays 10.
  const int firstGrid = (graph_.xMinimum() + kXGridStep - 1) / kXGridStep * kXGridStep;
  for (int x = firstGrid; x <= graph_.counter(); x += kXGridStep) {
    const double at = PlotPosition({x, 0}).x();
    painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
  }
  painter.setPen(Qt::black);
  painter.drawRect(area);

  // The axis title, turned to read upwards along the y axis.
  painter.save();
  painter.translate(metrics.ascent() + 2, area.center().y());
  painter.rotate(-90);
  const QString title = QString::fromStdString(graph_.axisTitle());
  painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2.0, 0), title);
  painter.restore();

  // Samples under the axis minimum run off the bottom of the plot; a line
  // along 100 keeps the whole width of its pen.
  painter.setClipRect(area.adjusted(0, -2, 0, 0));
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath line;
  for (const GraphPoint& point : graph_.points()) {
    // The first point starts the path and each later one extends it.
    if (line.elementCount() == 0) line.moveTo(PlotPosition(point));
    else line.lineTo(PlotPosition(point));
  }
  painter.setPen(QPen(Qt::red, 2));
  painter.drawPath(line);
}

} // namespace zt
