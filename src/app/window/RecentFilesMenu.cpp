/*
 * Rebuilds the recent files menu from the recent file entries.
 */
#include "app/window/RecentFilesMenu.h"

#include "app/config/RecentFiles.h"

#include <QAction>
#include <QMenu>

namespace zt {

void FillRecentFilesMenu(QMenu& menu, const RecentFiles& files, const std::function<void(const std::string&)>& open) {
  menu.clear();
  const auto& entries = files.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Empty entries are skipped, but the digit stays the entry's index, so the numbers can have
    // gaps.
    if (entries[i].empty()) continue;
    const std::string path = entries[i];
    QAction* item = menu.addAction("&" + QString::number(i) + ":" + QString::fromStdString(path));
    // The lambda copies the path and the opener.
    QObject::connect(item, &QAction::triggered, &menu, [open, path] { open(path); });
  }
}

} // namespace zt
