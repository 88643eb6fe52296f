#pragma once
// The view menu's zoom commands bound to the map page: one step in or out
// around the pointer, and back to the options' chip size.

#include <QString>

#include <functional>

namespace zt {

class CommandTable;
class MapPage;

// `status` shows a text in the main status bar.
void BindZoomCommands(CommandTable& commands, MapPage& page, const std::function<void(const QString&)>& status);

} // namespace zt
