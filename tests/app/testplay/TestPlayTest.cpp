/*
 * Tests TestPlay on its own. RecordingHost plays the editor, answering document, focus and
 * settings queries and recording every save, open, program start, log line, status and notice,
 * while ScriptedBrowser plays the driven window. Start either does nothing, types a blank into the
 * console, or writes the page and then opens or re-navigates the driven window or hands the page
 * to an outside program; each branch is checked through the records. Window events are sent by
 * calling TestPlay's BrowserEvents handlers directly, and ScriptedBrowser::Close reports the
 * window's end.
 */
#include "app/testplay/core/TestPlay.h"

#include "ScriptedBrowser.h"
#include "formats/FileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zt::test {
namespace {

// The editor as test play sees it, every call recorded.
class RecordingHost : public TestPlayHost {
 public:
  bool loaded = true;
  bool consoleFocus = false;
  // Mode 0, the default here, is the mode in which Start opens the driven window, as the tests
  // below show.
  TestPlaySettings settings{0, "my browser", "/home/u/html/test play.htm"};
  bool writeFails = false;
  bool startsPrograms = true;

  int blanksTyped = 0;
  // A later save to the same path overwrites the entry, so files.at(page) shows the most recent
  // start.
  std::map<std::string, std::string> files; // path -> "x,y" of the start override or "-"
  std::vector<std::string> opened, started, log, statuses, notices;
  int minimised = 0, restored = 0;

  bool DocumentLoaded() override { return loaded; }
  bool ConsoleHasFocus() override { return consoleFocus; }
  void TypeBlankInConsole() override { ++blanksTyped; }
  TestPlaySettings Settings() override { return settings; }
  void SavePage(const std::string& path, const StartOverride& start) override {
    // Throws before recording anything, so a failed write leaves files unchanged.
    if (writeFails) throw FileError("書き込めません: " + path);
    files[path] = start.active ? std::to_string(start.x) + "," + std::to_string(start.y) : "-";
  }
  bool OpenWithDesktop(const std::string& path) override {
    opened.push_back(path);
    // Both outside launches report the same startsPrograms flag, so one switch makes both fail.
    return startsPrograms;
  }
  bool StartProgram(const std::string& program, const std::string& argument) override {
    started.push_back(program + "|" + argument);
    return startsPrograms;
  }
  void Log(const std::string& line) override { log.push_back(line); }
  void SetStatus(const std::string& text) override { statuses.push_back(text); }
  void Notify(const std::string& text) override { notices.push_back(text); }
  void MinimiseAll() override { ++minimised; }
  void RestoreAll() override { ++restored; }
};

class TestPlayTest : public ::testing::Test {
 protected:
  const std::string page = "/home/u/html/test play.htm";
  const std::string logLine = "testplay(file:/home/u/html/test play.htm)";
  RecordingHost host;
  ScriptedBrowser browser;
  TestPlay play{host, browser};
};

TEST_F(TestPlayTest, NothingWithoutADocument) {
  host.loaded = false;
  play.Start();
  EXPECT_TRUE(host.files.empty());
  EXPECT_TRUE(browser.calls.empty());
  EXPECT_TRUE(host.log.empty());
  EXPECT_FALSE(play.browserWindowOpen());
}

TEST_F(TestPlayTest, FocusedConsoleGetsABlankAndNothingIsWritten) {
  host.consoleFocus = true;
  play.Start();
  EXPECT_EQ(host.blanksTyped, 1);
  EXPECT_TRUE(host.files.empty());
  EXPECT_TRUE(browser.calls.empty());
  EXPECT_TRUE(host.log.empty());
}

// While the driven window is open, the mode is ignored: each Start writes and logs the page and
// re-navigates the window, and never opens or starts another program.
TEST_F(TestPlayTest, DrivenWindowOpensOnceThenIsReNavigatedWhateverTheMode) {
  play.Start();
  EXPECT_TRUE(play.browserWindowOpen());
  EXPECT_EQ(host.files.at(page), "-");
  // The user switches to the desktop browser while the window is open.
  host.settings.mode = kDesktopBrowserMode;
  play.Start();
  host.settings.mode = kNamedProgramMode;
  play.Start();
  EXPECT_EQ(browser.calls, (std::vector<std::string>{"open " + page, "navigate " + page, "navigate " + page}));
  EXPECT_TRUE(host.opened.empty());
  EXPECT_TRUE(host.started.empty());
  EXPECT_EQ(host.log, std::vector<std::string>(3, logLine));

  // Closed by hand: the next test play follows the mode again.
  browser.Close(play);
  EXPECT_FALSE(play.browserWindowOpen());
  host.settings.mode = kDesktopBrowserMode;
  play.Start();
  EXPECT_EQ(host.opened, std::vector<std::string>{page});
  EXPECT_EQ(browser.calls.size(), 3u);
  EXPECT_FALSE(play.browserWindowOpen());
}

// Appends a copy of the list to itself, because each case below starts test play twice.
std::vector<std::string> Twice(std::vector<std::string> lines) {
  const std::size_t n = lines.size();
  for (std::size_t i = 0; i < n; ++i) lines.push_back(lines[i]);
  return lines;
}

TEST_F(TestPlayTest, OutsideBrowsersAreStartedAndNotFollowed) {
  struct Case {
    int mode;
    std::vector<std::string> opened, started;
  };
  const Case cases[] = {
      {kDesktopBrowserMode, {page}, {}},
      // The path goes unquoted, as the one argument, blanks and all.
      {kNamedProgramMode, {}, {"my browser|" + page}},
      {7, {}, {}}, // an unknown mode starts nothing, yet the page is written and logged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    RecordingHost h;
    h.settings.mode = c.mode;
    ScriptedBrowser b;
    TestPlay p(h, b);
    p.Start();
    p.Start();
    EXPECT_EQ(h.opened, Twice(c.opened));
    EXPECT_EQ(h.started, Twice(c.started));
    EXPECT_TRUE(b.calls.empty());
    EXPECT_FALSE(p.browserWindowOpen());
    EXPECT_EQ(h.files.count(page), 1u);
    EXPECT_EQ(h.log, std::vector<std::string>(2, logLine));
  }
}

// Each failing launch gives one notice, shows the same text as the status, and logs nothing.
TEST_F(TestPlayTest, AnOutsideBrowserThatDoesNotStartIsReported) {
  struct Case {
    int mode;
    std::string program;
    std::string named; // in the message
  };
  const Case cases[] = {
      {kDesktopBrowserMode, "x", "ページを開くプログラム"},
      {kNamedProgramMode, "/no/such/browser", "/no/such/browser"},
      {kNamedProgramMode, "", "プログラム名が空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    RecordingHost h;
    h.settings.mode = c.mode;
    h.settings.program = c.program;
    h.startsPrograms = false;
    ScriptedBrowser b;
    TestPlay p(h, b);
    p.Start();
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_NE(h.notices[0].find(c.named), std::string::npos) << h.notices[0];
    EXPECT_EQ(h.statuses, h.notices);
    EXPECT_TRUE(h.log.empty());
  }
}

TEST_F(TestPlayTest, AFailedWriteStartsAndLogsNothing) {
  host.writeFails = true;
  // The FileError from SavePage leaves Start before anything is opened or logged.
  EXPECT_THROW(play.Start(), FileError);
  EXPECT_TRUE(browser.calls.empty());
  EXPECT_TRUE(host.log.empty());
  EXPECT_FALSE(play.browserWindowOpen());
}

// The exception from Open passes through Start and leaves the window flag false, so a later Start
// can still open the window.
TEST_F(TestPlayTest, ARefusedWindowLeavesTheFlagAsItWas) {
  browser.refuseWith = "no browser";
  EXPECT_THROW(play.Start(), std::runtime_error);
  EXPECT_FALSE(play.browserWindowOpen());
  EXPECT_TRUE(host.log.empty());
  browser.refuseWith.clear();
  play.Start();
  EXPECT_TRUE(play.browserWindowOpen());
}

TEST_F(TestPlayTest, StartOverrideHoldsForOneTestPlayOnly) {
  // StartFrom writes the page with the override and clears it at once, so the next Start writes
  // none. The override is cleared even when the write throws.
  play.StartFrom(42, 17);
  EXPECT_EQ(host.files.at(page), "42,17");
  EXPECT_FALSE(play.startOverride().active);
  play.Start();
  EXPECT_EQ(host.files.at(page), "-");

  host.writeFails = true;
  EXPECT_THROW(play.StartFrom(3, 4), FileError);
  EXPECT_FALSE(play.startOverride().active);
}

TEST_F(TestPlayTest, WindowEventsReachTheEditor) {
  play.Start();
  play.StatusTextChanged("file:///home/u/html/test%20play.htm");
  play.ProgressChanged(1, 4);
  // A 0 of 0 progress has no share, so no status is added for it.
  play.ProgressChanged(0, 0); // no share: the status line keeps its text
  play.StatusTextChanged("ゲーム");
  play.DocumentComplete();
  EXPECT_EQ(host.minimised, 1);
  EXPECT_EQ(host.restored, 0);
  browser.Close(play);
  EXPECT_EQ(host.restored, 1);
  EXPECT_EQ(host.statuses,
            (std::vector<std::string>{"file:///home/u/html/test%20play.htm", "25%", "ゲーム", "テストプレイ終了"}));
  EXPECT_FALSE(play.browserWindowOpen());
}

TEST_F(TestPlayTest, EndingTestPlayOnlyClosesTheDrivenWindow) {
  // With no window open, End makes no call. ScriptedBrowser's Quit also records nothing then.
  play.End(); // no window: nothing to close
  play.Start();
  play.End();
  EXPECT_EQ(browser.calls.back(), "quit");
  EXPECT_TRUE(host.notices.empty());

  // In both outside modes End only gives the notice and sends no quit, so exactly one quit stays
  // recorded.
  for (const int mode : {kDesktopBrowserMode, kNamedProgramMode}) {
    host.settings.mode = mode;
    play.End();
  }
  EXPECT_EQ(host.notices,
            std::vector<std::string>(2, "オートメーション時でしか終了出来ません。\r\n手動で閉じてください。"));
  EXPECT_EQ(std::count(browser.calls.begin(), browser.calls.end(), "quit"), 1);
}

TEST_F(TestPlayTest, ABrowserThatFailedIsReportedAndTheEditorComesBack) {
  play.Start();
  // The failure message becomes a notice, and the window closing afterwards still restores the
  // editor and shows the end-of-test-play status.
  play.BrowserFailed("ブラウザ chromium がページを表示する前に終了しました。");
  browser.Close(play);
  EXPECT_EQ(host.notices, std::vector<std::string>{"ブラウザ chromium がページを表示する前に終了しました。"});
  EXPECT_FALSE(play.browserWindowOpen());
  EXPECT_EQ(host.statuses.back(), "テストプレイ終了");
}

} // namespace
} // namespace zt::test
