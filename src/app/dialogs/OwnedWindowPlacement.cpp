#include "app/dialogs/OwnedWindowPlacement.h"

#include "app/config/AppConfig.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace zt {
namespace {

constexpr const char* kSection = "windowpos";
constexpr int kMargin = 8;
constexpr int kCascade = 24; // windows placed for the first time step aside from each other
// A stored place counts when this much of the window is on a screen.
constexpr int kVisiblePart = 48;

// The owner's area for its windows: below its menus and toolbars.
QRect OwnerArea(const QWidget& owner) {
  const auto* main = qobject_cast<const QMainWindow*>(&owner);
  const QWidget* inner = main && main->centralWidget() ? main->centralWidget() : &owner;
  return {inner->mapToGlobal(QPoint(0, 0)), inner->size()};
}

QRect AvailableArea(const QWidget& owner) {
  const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableVirtualGeometry() : QRect();
}

// Moves `at` so that a window of `size` lies within `area` where it fits.
QPoint Within(QPoint at, QSize size, const QRect& area) {
  if (area.isEmpty()) return at;
  const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
  const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  return {x, y};
}

class OwnedWindowKeeper : public QObject {
  Q_OBJECT

 public:
  OwnedWindowKeeper(QWidget& window, QWidget& owner, AppConfig& config, const char* key, OwnedPlace place)
      : QObject(&window), window_(window), owner_(owner), config_(config), key_(key), place_(place) {
    window.installEventFilter(this);
  }

  // Places are of the window without its frame: a window not shown yet
  // does not know its frame, so a place with the frame could not be kept.
  void Store() const {
    if (!shown_) return;
    const QPoint at = window_.geometry().topLeft();
    config_.WriteString(kSection, key_, std::to_string(at.x()) + "," + std::to_string(at.y()));
  }
  bool showingAtFirstPlace() const { return placedFirstTime_ && window_.isVisible(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      if (event->type() == QEvent::Show && !std::exchange(shown_, true)) Place();
      else if (event->type() == QEvent::Hide) Store();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::optional<QPoint> StoredPlace() const {
    const QStringList parts = QString::fromStdString(config_.ReadString(kSection, key_, "")).split(',');
    bool xOk = false, yOk = false;
    const QPoint at = parts.size() == 2 ? QPoint(parts[0].toInt(&xOk), parts[1].toInt(&yOk)) : QPoint();
    if (!xOk || !yOk) return std::nullopt;
    // A place on a screen that is no longer there does not count.
    const QSize size = window_.size();
    const QRect visible = QRect(at, size) & AvailableArea(owner_);
    if (visible.width() < std::min(kVisiblePart, size.width()) ||
        visible.height() < std::min(kVisiblePart, size.height()))
      return std::nullopt;
    return at;
  }

  QPoint FirstPlace() const {
    // Windows showing at their first places: this one steps aside from them.
    int before = 0;
    for (const OwnedWindowKeeper* other : owner_.findChildren<OwnedWindowKeeper*>())
      before += other != this && other->showingAtFirstPlace();
    const int step = kCascade * (before % 5);
    const QRect area = OwnerArea(owner_);
    const QSize size = window_.size();
    const QPoint at =
        place_ == OwnedPlace::Corner
            ? QPoint(area.right() + 1 - size.width() - kMargin - step, area.top() + kMargin + step)
            : QPoint(area.center().x() - size.width() / 2 + step, area.center().y() - size.height() / 2 + step);
    return Within(Within(at, size, area), size, AvailableArea(owner_));
  }

  void Place() {
    const std::optional<QPoint> stored = StoredPlace();
    placedFirstTime_ = !stored;
    window_.setGeometry(QRect(stored ? *stored : FirstPlace(), window_.size()));
  }

  QWidget& window_;
  QWidget& owner_;
  AppConfig& config_;
  const char* key_;
  OwnedPlace place_;
  bool shown_ = false;
  bool placedFirstTime_ = false;
};

} // namespace

void KeepOwnedWindowPlace(QWidget& window, QWidget& owner, AppConfig& config, const char* key, OwnedPlace place) {
  new OwnedWindowKeeper(window, owner, config, key, place);
}

void StoreOwnedWindowPlaces(QWidget& owner) {
  for (const OwnedWindowKeeper* keeper : owner.findChildren<OwnedWindowKeeper*>()) keeper->Store();
}

} // namespace zt

#include "OwnedWindowPlacement.moc"
