#pragma once
// A browser window driven by the editor for test play: one window at a time,
// showing one page.

#include <string>

namespace zt {

class BrowserAutomation {
 public:
  virtual ~BrowserAutomation() = default;

  // Opens the window on `address` (a file path, UTF-8). Does nothing while a
  // window exists. Throws std::runtime_error (with a message for the user)
  // when no window can be opened.
  virtual void Open(const std::string& address) = 0;
  // Shows `address` in the existing window.
  virtual void Navigate(const std::string& address) = 0;
  // Asks the window to close; does nothing without a window.
  virtual void Quit() = 0;
};

} // namespace zt
