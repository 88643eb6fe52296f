/*
 * Connects the drawing commands to the map view: each of the four tool commands sets its tool on
 * the view, and the special-switch command passes its action's checked state to the view.
 */
#include "app/window/DrawingToolBindings.h"

#include "app/window/CommandTable.h"
#include "editor/map/MapView.h"

#include <QAction>

namespace zt {

void BindDrawingTools(CommandTable& commands, MapView& view) {
  const std::pair<Command, DrawingTool> tools[] = {{Command::PenTool, DrawingTool::Pen},
                                                   {Command::SelectTool, DrawingTool::Select},
                                                   {Command::FillTool, DrawingTool::Fill},
                                                   {Command::RectangleTool, DrawingTool::Rectangle}};
  for (const auto& [command, tool] : tools) commands.Bind(command, [&view, tool] { view.SetTool(tool); });
  // The action is fetched once here and held by reference in the lambda, which reads its checked
  // state each time the command fires.
  QAction& special = *commands.action(Command::SpecialSwitch);
  commands.Bind(Command::SpecialSwitch, [&view, &special] { view.SetSpecialSwitch(special.isChecked()); });
}

} // namespace zt
