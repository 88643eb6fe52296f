#pragma once
// What the stored options change in the running window: whether it and its
// tool windows stay on top, the side of the page tabs, and the map view's
// options with the tool windows that show the view.

#include <functional>

class QMainWindow;

namespace zt {

class AccessoryWindows;
class AppConfig;
class MapView;
class OptionsDialog;
class PageControl;
class TextMapPage;

struct WindowOptionParts {
  QMainWindow& window;
  const AppConfig& config;
  AccessoryWindows& accessories;
  PageControl& pages;
  MapView& view;
};

// After each OK of the options dialog; the chip size only when it changed,
// so that a zoom chosen in the view stays until then.
void ApplyWindowOptions(const WindowOptionParts& parts, bool chipSizeChanged);
// At start-up: every option, then the map's zoom of the last run.
void ApplyStartingWindowOptions(const WindowOptionParts& parts);

// The options dialog, a child of the window. The text map's colouring
// changes at once; each OK applies the window options, then `applied`.
OptionsDialog* MakeOptionsDialog(AppConfig& config, const WindowOptionParts& parts, TextMapPage& textMap,
                                 std::function<void()> applied);

} // namespace zt
