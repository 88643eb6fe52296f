#pragma once
// What closing the window keeps for the next run (the recent files, the
// refresh interval, the windows' places and visibility, the message panel,
// the map's zoom)
// and what it clears away (the running script, the working file, the
// recovery copy).

class QMainWindow;

namespace zt {

class AccessoryWindows;
class AppConfig;
class AutoRefresh;
class Autosave;
class MapView;
class MessagePanel;
class RecentFiles;

struct ClosingParts {
  QMainWindow& window;
  AppConfig& config;
  AccessoryWindows& accessories;
  Autosave& autosave;
  const RecentFiles& recentFiles;
  const AutoRefresh& autoRefresh;
  const MessagePanel& messages;
  const MapView& map;
};

// Called once the user has chosen what happens to the work.
void StoreStateAtClosing(const ClosingParts& parts);

} // namespace zt
