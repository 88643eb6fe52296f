/*
 * Binds the three zoom commands to the map page and reports every zoom change through `status` as
 * a percent text. The lambdas keep a reference to `page`, so the page must outlive the command
 * table's bindings.
 */
#include "app/window/ZoomBindings.h"

#include "app/window/CommandTable.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

namespace zt {

void BindZoomCommands(CommandTable& commands, MapPage& page, const std::function<void(const QString&)>& status) {
  commands.Bind(Command::ZoomIn, [&page] { page.ZoomIn(); });
  commands.Bind(Command::ZoomOut, [&page] { page.ZoomOut(); });
  // Zooms to level 0 around the view's centre; width and height are halved with integer division.
  commands.Bind(Command::ZoomReset, [&page] {
    const ViewGeometry view = page.view().viewGeometry();
    page.Zoom(0, {view.width / 2, view.height / 2});
  });
  QObject::connect(&page, &MapPage::zoomChanged, &page,
                   [status](int percent) { status(QString::fromUtf8("表示倍率 %1%").arg(percent)); });
}

} // namespace zt
