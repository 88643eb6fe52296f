#pragma once
// The manual in a Chromium window of its own, the kind test play opens (no
// tabs, address bar or menus, a private profile, and it runs as the
// administrator too): where the manual shows when the desktop's browser
// cannot show it. A second page goes into the open window.

#include "app/testplay/ChromiumWindow.h"
#include "app/testplay/core/BrowserEvents.h"

#include <functional>
#include <string>

namespace zt {

class ManualWindow : public BrowserEvents {
 public:
  // What goes wrong later, once the browser has started, is told to `notify`.
  explicit ManualWindow(std::function<void(const std::string&)> notify);

  // Shows the page (a file path, UTF-8). Throws std::runtime_error (with a
  // message for the user) when no window can be opened.
  void Show(const std::string& path);
  // Tests drive a scripted browser instead.
  void UseBrowser(BrowserAutomation& browser) { browser_ = &browser; }

  void StatusTextChanged(const std::string&) override {}
  void ProgressChanged(long long, long long) override {}
  void DocumentComplete() override {}
  void BrowserFailed(const std::string& message) override { notify_(message); }
  void Quit() override { open_ = false; }

 private:
  std::function<void(const std::string&)> notify_;
  ChromiumWindow chromium_;
  BrowserAutomation* browser_;
  bool open_ = false;
};

} // namespace zt
