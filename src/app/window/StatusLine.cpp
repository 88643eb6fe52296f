/*
 * Shows one line of status text, cut with an ellipsis to the label's width. The full text stays in
 * text_ and in the tooltip, so each resize elides again from the original. Status tip events of
 * one watched window are caught and routed here.
 */
#include "app/window/StatusLine.h"

#include <QFontMetrics>
#include <QStatusTipEvent>

namespace zt {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName("StatusBar1");
  setMinimumWidth(1);
  // The ignored horizontal policy and a minimum width of 1 let the layout shrink the label below
  // its text, and Elide then fits it.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void StatusLine::SetStatusText(const QString& text) {
  text_ = text;
  Elide();
}

void StatusLine::TakeStatusTipsOf(QWidget& window) {
  tipsOf_ = &window;
  window.installEventFilter(this);
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched != tipsOf_ || event->type() != QEvent::StatusTip) return QLabel::eventFilter(watched, event);
  const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
  if (!tip.isEmpty()) SetStatusText(tip);
  // Returning true consumes every status tip of the watched window, empty ones included, so its
  // own status bar never shows them.
  return true;
}

void StatusLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Elide();
}

void StatusLine::Elide() {
  QString single = text_;
  single.replace("\r\n", " ").replace('\n', ' ');
  setText(fontMetrics().elidedText(single, Qt::ElideRight, width()));
  setToolTip(text_);
}

} // namespace zt
