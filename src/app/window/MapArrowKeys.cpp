#include "app/window/MapArrowKeys.h"

#include "editor/map/MapPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zt {

MapArrowKeys::MapArrowKeys(QWidget& window, MapPage& map, std::function<bool()> mapShown)
    : QObject(&window), window_(window), map_(map), mapShown_(std::move(mapShown)) {
  qApp->installEventFilter(this);
}

bool MapArrowKeys::eventFilter(QObject* watched, QEvent* event) {
  // A key the first receiver ignores is passed on to its parents, so only
  // that first delivery counts.
  if (event->type() != QEvent::KeyPress || !mapShown_()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  QWidget* focus = QApplication::focusWidget();
  if (!widget || widget->window() != &window_ || widget != (focus ? focus : &window_)) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left: map_.ScrollBy(-2, 0); break;
    case Qt::Key_Right: map_.ScrollBy(2, 0); break;
    case Qt::Key_Up: map_.ScrollBy(0, -2); break;
    case Qt::Key_Down: map_.ScrollBy(0, 2); break;
    default: break;
  }
  return false;
}

} // namespace zt
