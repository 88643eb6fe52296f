/*
 * Turns a label into a link by restyling it on hover, press and release through SetLook. SetLook
 * rewrites the whole style sheet and records the underline state. Only the release handler emits
 * clicked.
 */
#include "net/windows/UrlLinkLabel.h"

#include <QMouseEvent>

namespace zt {

UrlLinkLabel::UrlLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  SetLook("blue", false);
}

void UrlLinkLabel::SetLook(const char* colour, bool underlined) {
  underlined_ = underlined;
  setStyleSheet(QString("color: %1; text-decoration: %2;").arg(colour, underlined ? "underline" : "none"));
}

void UrlLinkLabel::enterEvent(QEnterEvent* event) {
  SetLook("blue", true);
  QLabel::enterEvent(event);
}

void UrlLinkLabel::leaveEvent(QEvent* event) {
  SetLook("blue", false);
  QLabel::leaveEvent(event);
}

void UrlLinkLabel::mousePressEvent(QMouseEvent* event) {
  // The red look keeps the current underline, so a press changes only the colour.
  if (event->button() == Qt::LeftButton) SetLook("red", underlined_);
  QLabel::mousePressEvent(event);
}

void UrlLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Release is tested against the label's own rect, so dragging off before releasing drops the
  // underline and emits nothing.
  const bool inside = rect().contains(event->position().toPoint());
  SetLook("blue", inside);
  // With no target set, a release over the label only restyles it.
  if (inside && !target_.isEmpty()) emit clicked(target_);
}

} // namespace zt
