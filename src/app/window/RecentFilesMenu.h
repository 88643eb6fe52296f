#pragma once
// The recent files menu: an item "&<n>:<path>" for each used entry, which
// opens that file.

#include <functional>
#include <string>

class QMenu;

namespace zt {

class RecentFiles;

void FillRecentFilesMenu(QMenu& menu, const RecentFiles& files, const std::function<void(const std::string&)>& open);

} // namespace zt
