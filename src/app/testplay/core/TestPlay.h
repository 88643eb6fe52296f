#pragma once
// Test play: the document's game page written to the test-play file and
// shown in a browser, in one of three modes: a window the editor drives
// (it re-navigates that window on later test plays, minimises the editor
// while the game runs and brings it back when the window closes), the
// desktop's browser, or a named program.

#include "app/testplay/core/BrowserAutomation.h"
#include "app/testplay/core/BrowserEvents.h"
#include "app/testplay/core/TestPlayHost.h"

#include <string>

namespace zt {

inline constexpr int kDrivenWindowMode = 0;
inline constexpr int kDesktopBrowserMode = 1;
inline constexpr int kNamedProgramMode = 2;

class TestPlay : public BrowserEvents {
 public:
  TestPlay(TestPlayHost& host, BrowserAutomation& browser) : host_(host), browser_(&browser) {}
  // For an owner whose browser is made after the test play, as the browser
  // reports to it: UseBrowser must follow before the first test play.
  explicit TestPlay(TestPlayHost& host) : host_(host), browser_(nullptr) {}

  // The driven window used from now on (only while none is open).
  void UseBrowser(BrowserAutomation& browser) { browser_ = &browser; }

  // "テストプレイ(&T)". Throws what writing the page or opening the window
  // throws; nothing is started or logged then.
  void Start();
  // Test play with the player starting at (x, y) of the current stage; the
  // start is forgotten afterwards, also when the test play failed.
  void StartFrom(int x, int y);
  // "テストプレイ終了(&E)".
  void End();

  // The driven window exists.
  bool browserWindowOpen() const { return browserWindowOpen_; }
  const StartOverride& startOverride() const { return start_; }

  void StatusTextChanged(const std::string& text) override;
  void ProgressChanged(long long progress, long long maximum) override;
  void DocumentComplete() override;
  void BrowserFailed(const std::string& message) override;
  void Quit() override;

 private:
  // Modes 1 and 2: false (the user has been told) when nothing started.
  bool StartOutside(const TestPlaySettings& settings);
  void ReportNotStarted(const std::string& what);

  TestPlayHost& host_;
  BrowserAutomation* browser_;
  bool browserWindowOpen_ = false;
  StartOverride start_;
};

} // namespace zt
