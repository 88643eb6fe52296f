#include "app/window/ViewOptionsFromConfig.h"

#include "app/config/AppConfig.h"
#include "editor/map/MapView.h"

namespace zt {

void ApplyStoredViewOptions(MapView& view, const AppConfig& config, bool chipSizeChanged) {
  MapViewOptions options = view.options();
  if (chipSizeChanged) options.mini = config.Read(keys::kMini);
  options.viewNum = config.Read(keys::kViewNum);
  options.viewInfo = config.Read(keys::kViewInfo);
  options.grid = config.Read(keys::kGrid);
  options.gridType = config.Read(keys::kGridType);
  options.gridColType = config.Read(keys::kGridColourType);
  options.gridColor = config.Read(keys::kGridColour);
  options.fontColor = config.Read(keys::kFontColour);
  options.ugokuyukaView = config.Read(keys::kPlatformView);
  options.fillEverywhere = config.Read(keys::kFillEverywhere);
  view.SetOptions(options);
}

} // namespace zt
