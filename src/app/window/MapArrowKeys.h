#pragma once
// The arrow keys scroll the map by two cells while its page shows, before
// any control of the window sees them; the key is not consumed.

#include <QObject>

#include <functional>

namespace zt {

class MapPage;

class MapArrowKeys : public QObject {
 public:
  // Watches every key of the application meant for `window`; `mapShown`
  // says whether the map page shows.
  MapArrowKeys(QWidget& window, MapPage& map, std::function<bool()> mapShown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  MapPage& map_;
  std::function<bool()> mapShown_;
};

} // namespace zt
