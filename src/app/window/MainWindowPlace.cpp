/*
 * Places the main window at start-up, keeps it on top when asked, and stores its place and size at
 * closing. At start the position comes from the stored or set place, then a random spot, then the
 * screen centre, and after that the stored size and maximised state are applied. Storing writes
 * the position only when it is to be kept, and the size only when the window is not maximised.
 */
#include "app/window/MainWindowPlace.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/WindowPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>

namespace zt {
namespace {

void MoveToStartingPlace(QMainWindow& window, const AppConfig& config) {
  if (config.Read(keys::kWindowPosBefore) || config.Read(keys::kWindowPosNum)) {
    window.move(config.Read(keys::kWindowPosX), config.Read(keys::kWindowPosY));
    return;
  }
  QScreen* screen = QApplication::primaryScreen();
  if (config.Read(keys::kWindowPosRandom) && screen) {
    const QRect area = screen->geometry();
    // A window larger than the screen goes to the top-left corner.
    const int spanX = std::max(1, area.width() - window.width());
    const int spanY = std::max(1, area.height() - window.height());
    // For example, a 767-wide window on a 1920-wide screen gives spanX 1153, so x falls in
    // 0..1152. A 2000-wide window gives max(1, -80) = 1, and bounded(1) returns 0.
    window.move(QRandomGenerator::global()->bounded(spanX), QRandomGenerator::global()->bounded(spanY));
    return;
  }
  CentreOnScreen(window);
}

} // namespace

void PlaceMainWindow(QMainWindow& window, const AppConfig& config) {
  // Placed at the size of a first run, then given the size it had.
  window.resize(767, 564);
  MoveToStartingPlace(window, config);
  window.resize(config.Read(keys::kWindowWidth), config.Read(keys::kWindowHeight));
  if (config.Read(keys::kWindowMax)) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void KeepMainWindowOnTop(QMainWindow& window, const AppConfig& config) {
  const bool onTop = config.Read(keys::kStayTop);
  // Nothing is done when the flag already matches the option.
  if (onTop == bool(window.windowFlags() & Qt::WindowStaysOnTopHint)) return;
  const bool wasVisible = window.isVisible();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  // Changing window flags hides a visible Qt widget, so it is shown again.
  if (wasVisible) window.show();
}

void StoreMainWindowPlace(const QMainWindow& window, AppConfig& config) {
  if (config.Read(keys::kWindowPosBefore)) {
    config.Write(keys::kWindowPosX, window.x());
    config.Write(keys::kWindowPosY, window.y());
  }
  // While the window is maximised, the stored width and height keep the restored size for the next
  // run.
  if (!window.isMaximized()) {
    config.Write(keys::kWindowWidth, window.width());
    config.Write(keys::kWindowHeight, window.height());
  }
  config.Write(keys::kWindowMax, window.isMaximized());
}

} // namespace zt
