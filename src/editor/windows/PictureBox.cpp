/*
 * Paints a borrowed picture 1:1 and turns mouse presses, moves and releases into signals carrying
 * widget-relative points.
 */
#include "editor/windows/PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zt {

PictureBox::PictureBox(const QImage& picture, const QString& name, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  setObjectName(name);
  setFixedSize(picture.size());
  // The fixed size equals the picture's size, so every pixel is painted and Qt need not clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Only the exposed rectangle is copied, at the same position in the picture and in the widget.
  painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) { emit pressed(event->position().toPoint(), event->button()); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint(), event->buttons()); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) { emit released(event->button()); }

} // namespace zt
