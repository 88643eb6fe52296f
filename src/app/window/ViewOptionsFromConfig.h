#pragma once
// The map view's options as the options dialog stored them.

namespace zt {

class AppConfig;
class MapView;

// Gives the view the stored options; the chip size only when it changed, so
// that a zoom chosen in the view stays until then.
void ApplyStoredViewOptions(MapView& view, const AppConfig& config, bool chipSizeChanged);

} // namespace zt
