#pragma once
// What a test-play browser window reports back, always on the user-interface
// thread.

#include <string>

namespace zt {

class BrowserEvents {
 public:
  virtual ~BrowserEvents() = default;

  // The loading state in words (UTF-8): the address being loaded, then the
  // page's title once it has loaded.
  virtual void StatusTextChanged(const std::string& text) = 0;
  // `progress` of `maximum` parts of the page have arrived.
  virtual void ProgressChanged(long long progress, long long maximum) = 0;
  // The page has finished loading.
  virtual void DocumentComplete() = 0;
  // The browser could not be started or ended before it showed the page;
  // `message` (UTF-8) says what happened. Quit follows.
  virtual void BrowserFailed(const std::string& message) = 0;
  // The window is gone (closed, or its browser ended); the window object has
  // already forgotten it.
  virtual void Quit() = 0;
};

} // namespace zt
