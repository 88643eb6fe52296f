#pragma once
// The edit menu's tile tools bound to their commands: filling the
// selection, the two flips, find and replace of tiles and the stamp mode.

#include <QString>

#include <functional>

namespace zt {

class CommandTable;
class TileToolCommands;

// `status` shows a text in the main status bar.
void BindTileTools(CommandTable& commands, TileToolCommands& tools, const std::function<void(const QString&)>& status);

} // namespace zt
