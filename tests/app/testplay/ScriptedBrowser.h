#pragma once
// A test-play browser for tests: records what it was asked to do, can be
// told to refuse opening, and fires the events the test asks for.

#include "app/testplay/core/BrowserAutomation.h"
#include "app/testplay/core/BrowserEvents.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zt::test {

class ScriptedBrowser : public BrowserAutomation {
 public:
  std::vector<std::string> calls; // "open ADDRESS", "navigate ADDRESS", "quit"
  std::string refuseWith;         // Open throws this message when not empty
  bool exists = false;

  void Open(const std::string& address) override {
    if (exists) return;
    if (!refuseWith.empty()) throw std::runtime_error(refuseWith);
    calls.push_back("open " + address);
    exists = true;
  }
  void Navigate(const std::string& address) override { calls.push_back("navigate " + address); }
  void Quit() override {
    if (exists) calls.push_back("quit");
  }

  // The window closes (by hand, or after Quit): it forgets itself first.
  void Close(BrowserEvents& events) {
    exists = false;
    events.Quit();
  }
};

} // namespace zt::test
