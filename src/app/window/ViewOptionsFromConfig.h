#pragma once
// The map view's options as the options dialog stored them, and the zoom
// the view had at the last exit.

namespace zt {

class AppConfig;
class MapView;

// Gives the view the stored options; the chip size only when it changed, so
// that a zoom chosen in the view stays until then.
void ApplyStoredViewOptions(MapView& view, const AppConfig& config, bool chipSizeChanged);
// The zoom of the last run, once at start-up, after the options; a stored
// value that is no zoom step leaves the view following the chip size.
void RestoreStoredZoom(MapView& view, const AppConfig& config);
void StoreZoom(const MapView& view, AppConfig& config);

} // namespace zt
