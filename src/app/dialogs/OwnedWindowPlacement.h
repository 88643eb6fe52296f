#pragma once
// Where the windows of the main window appear: the first time inside the
// main window's area (the small tool windows in its top-right corner, the
// others in its middle), afterwards where the user left them, in this run
// and the next (kept in the configuration file, section "windowpos").

class QWidget;

namespace zt {

class AppConfig;

enum class OwnedPlace { Corner, Middle };

// Watches `window`, a window of `owner`; `key` names its position in the
// configuration file.
void KeepOwnedWindowPlace(QWidget& window, QWidget& owner, AppConfig& config, const char* key, OwnedPlace place);

// Stores where each watched window of `owner` that has been shown is now;
// for the windows still open when the program closes.
void StoreOwnedWindowPlaces(QWidget& owner);

} // namespace zt
