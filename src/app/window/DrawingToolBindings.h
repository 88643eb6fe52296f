#pragma once
// The four drawing tools and the special switch, bound to the map view.

namespace zt {

class CommandTable;
class MapView;

void BindDrawingTools(CommandTable& commands, MapView& view);

} // namespace zt
