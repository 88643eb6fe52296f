/*
 * Copies stored configuration values into the map view's options, and saves and restores the
 * view's zoom under one key.
 */
#include "app/window/ViewOptionsFromConfig.h"

#include "app/config/AppConfig.h"
#include "editor/core/Zoom.h"
#include "editor/map/MapView.h"

#include <algorithm>

namespace zt {

void ApplyStoredViewOptions(MapView& view, const AppConfig& config, bool chipSizeChanged) {
  // Starts from the view's current options, so the fields not read here, and the chip size when it
  // did not change, keep their values.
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

void RestoreStoredZoom(MapView& view, const AppConfig& config) {
  const int zoom = config.Read(keys::kMapZoom);
  // A stored zoom that is not in kZoomSteps is ignored and leaves the view's zoom as it was.
  if (std::ranges::find(kZoomSteps, zoom) != std::end(kZoomSteps)) view.SetZoom(zoom);
}

// Writes the zoom chosen in the view, which RestoreStoredZoom reads back at the next start.
void StoreZoom(const MapView& view, AppConfig& config) { config.Write(keys::kMapZoom, view.chosenZoom()); }

} // namespace zt
