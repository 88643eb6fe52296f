/*
 * Runs test play through the host and the browser automation. Start writes the page, then picks
 * one of three paths: it re-navigates an open driven window, opens a new one, or hands the page to
 * the desktop or a named program, by mode. The browser's events feed back into the status line,
 * the editor's windows and the open-window flag.
 */
#include "app/testplay/core/TestPlay.h"

#include "app/testplay/core/ProgressText.h"

namespace zt {

void TestPlay::Start() {
  if (!host_.DocumentLoaded()) return;
  // Ctrl+Space typed in the console is a blank there, not a test play.
  if (host_.ConsoleHasFocus()) {
    host_.TypeBlankInConsole();
    return;
  }
  const TestPlaySettings settings = host_.Settings();
  // The page is written before any browser is touched, so a throw from SavePage leaves nothing
  // opened or logged; the start set by StartFrom goes into the page.
  host_.SavePage(settings.page, start_);
  if (browserWindowOpen_) {
    // Whatever the mode says now, the open window shows the new page.
    browser_->Navigate(settings.page);
  } else if (settings.mode == kDrivenWindowMode) {
    browser_->Open(settings.page);
    browserWindowOpen_ = true;
  } else if (!StartOutside(settings)) {
    return;
  }
  host_.Log("testplay(file:" + settings.page + ")");
}

bool TestPlay::StartOutside(const TestPlaySettings& settings) {
  if (settings.mode == kDesktopBrowserMode) {
    if (host_.OpenWithDesktop(settings.page)) return true;
    ReportNotStarted("ページを開くプログラム");
    return false;
  }
  if (settings.mode == kNamedProgramMode) {
    // An empty program name is never started, and the message then says the name is empty instead
    // of naming it.
    if (!settings.program.empty() && host_.StartProgram(settings.program, settings.page)) return true;
    ReportNotStarted(settings.program.empty() ? "ブラウザ（プログラム名が空です）" : settings.program);
    return false;
  }
  return true; // any other mode starts no browser
}

void TestPlay::ReportNotStarted(const std::string& what) {
  const std::string message = "テストプレイ用のブラウザを起動できませんでした: " + what;
  host_.SetStatus(message);
  host_.Notify(message);
}

void TestPlay::StartFrom(int x, int y) {
  start_ = {true, x, y};
  try {
    Start();
  } catch (...) {
    start_ = {};
    throw;
  }
  start_ = {};
}

void TestPlay::End() {
  if (host_.Settings().mode != kDrivenWindowMode) {
    host_.Notify("オートメーション時でしか終了出来ません。\r\n手動で閉じてください。");
    return;
  }
  browser_->Quit();
}

void TestPlay::StatusTextChanged(const std::string& text) { host_.SetStatus(text); }

void TestPlay::ProgressChanged(long long progress, long long maximum) {
  if (const auto text = ProgressText(progress, maximum)) host_.SetStatus(*text);
}

void TestPlay::DocumentComplete() { host_.MinimiseAll(); }

void TestPlay::BrowserFailed(const std::string& message) { host_.Notify(message); }

void TestPlay::Quit() {
  // Clearing the flag makes the next Start open a fresh driven window instead of navigating the
  // closed one.
  browserWindowOpen_ = false;
  host_.RestoreAll();
  host_.SetStatus("テストプレイ終了");
}

} // namespace zt
