/*
 * A fixed-size widget that fills itself with its colour inside a one-pixel black border.
 */
#include "app/settings/ColourSwatch.h"

#include <QPainter>

namespace zt {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void ColourSwatch::SetColour(const QColor& colour) {
  // Setting the same colour again skips the repaint.
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(colour_);
  // Shrinking the rectangle by one pixel keeps the right and bottom border inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zt
