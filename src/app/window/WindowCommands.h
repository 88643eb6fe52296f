#pragma once
// The window's own commands: New's menu of patterns, exit, the screenshot,
// the starting place, refresh, the message and related-files panels, the
// pattern reload, fixed toolbars, the options and the about box.

#include <functional>

class QMainWindow;

namespace zt {

class AccessoryWindows;
class AppConfig;
class CommandTable;
class Dialogs;
class DocumentSetup;
class MapPage;
class MessagePanel;
class RelatedFilesPanel;

struct WindowCommandParts {
  QMainWindow& window;
  AppConfig& config;
  Dialogs& dialogs;
  CommandTable& commands;
  MapPage& map;
  AccessoryWindows& accessories;
  DocumentSetup& setup;
  MessagePanel& messages;
  RelatedFilesPanel& relatedFiles;
  std::function<void()> showOptions;
  std::function<void()> showAbout;
};

void BindWindowCommands(const WindowCommandParts& parts);
// Fixes the toolbars or lets them be dragged, as the stored option says;
// called once the toolbars exist.
void ApplyStoredToolbarLock(CommandTable& commands, const AppConfig& config);

} // namespace zt
