/*
 * Show opens the page in a new browser window the first time, then navigates that window; Quit
 * clears the open flag.
 */
#include "app/window/ManualWindow.h"

#include <utility>

namespace zt {

ManualWindow::ManualWindow(std::function<void(const std::string&)> notify)
    : notify_(std::move(notify)), chromium_(*this), browser_(&chromium_) {}

void ManualWindow::Show(const std::string& path) {
  if (open_) {
    browser_->Navigate(path);
    return;
  }
  browser_->Open(path);
  open_ = true;
}

} // namespace zt
