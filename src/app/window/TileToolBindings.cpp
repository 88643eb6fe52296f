/*
 * Binds the edit menu's tile-tool commands to TileToolCommands and forwards its status text to the
 * caller's status callback.
 */
#include "app/window/TileToolBindings.h"

#include "app/window/CommandTable.h"
#include "editor/edit/TileToolCommands.h"

#include <QAction>

namespace zt {

void BindTileTools(CommandTable& commands, TileToolCommands& tools, const std::function<void(const QString&)>& status) {
  commands.Bind(Command::FillSelection, [&tools] { tools.FillSelection(); });
  commands.Bind(Command::FlipLeftRight, [&tools] { tools.Flip(Mirror::LeftRight); });
  commands.Bind(Command::FlipUpDown, [&tools] { tools.Flip(Mirror::UpDown); });
  commands.Bind(Command::FindReplaceTiles, [&tools] { tools.FindAndReplace(); });
  // Both stamp actions share one handler that reads both check marks and sends them as a pair; for
  // example, transparent checked with stamp off gives SetStamp(false, true).
  const auto stamp = [&tools, on = commands.action(Command::StampMode),
                      transparent = commands.action(Command::TransparentStamp)] {
    tools.SetStamp(on->isChecked(), transparent->isChecked());
  };
  commands.Bind(Command::StampMode, stamp);
  commands.Bind(Command::TransparentStamp, stamp);
  // The connection's context is tools, so it ends when tools is destroyed.
  QObject::connect(&tools, &TileToolCommands::statusText, &tools, status);
}

} // namespace zt
