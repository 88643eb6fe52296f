#pragma once
// Where the main window opens, whether it stays on top, and what of its
// place and size is kept for the next run.

class QMainWindow;

namespace zt {

class AppConfig;

// Places the window as the options say (where it was, a set place, a
// random place or the middle of the screen) with the size it had.
void PlaceMainWindow(QMainWindow& window, const AppConfig& config);
// Keeps the window above the others when the option says so.
void KeepMainWindowOnTop(QMainWindow& window, const AppConfig& config);
// Stores the window's place (when it is to be kept), size and maximised state.
void StoreMainWindowPlace(const QMainWindow& window, AppConfig& config);

} // namespace zt
