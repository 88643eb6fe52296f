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
  QAction* stamp = commands.action(Command::StampMode);
  commands.Bind(Command::StampMode, [&tools, stamp] { tools.SetStamp(stamp->isChecked()); });
  QObject::connect(&tools, &TileToolCommands::statusText, &tools, status);
}

} // namespace zt
