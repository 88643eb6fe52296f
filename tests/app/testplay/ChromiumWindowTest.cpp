/*
 * Exercises ChromiumWindow against a real headless Chromium found on PATH, and against programs
 * that cannot start or end at once. Each test builds its window through the fixture's Make after
 * TMPDIR already points at a private folder, so any profile the window creates can be counted by
 * Profiles. Events arrive through RecordingEvents, and tests wait on its counters with WaitUntil,
 * because loading, progress and quitting are delivered by the event loop. The fixture's destructor
 * drops the window before restoring TMPDIR.
 */
#include "app/testplay/ChromiumWindow.h"

#include "EventWait.h"
#include "ProcessSockets.h"
#include "app/testplay/core/BrowserProgram.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace zt::test {
namespace {

// Keeps every callback in arrival order, so tests can check the first and last status text, the
// last progress pair and how many completions and quits happened.
class RecordingEvents : public BrowserEvents {
 public:
  std::vector<std::string> statuses, failures;
  std::vector<std::pair<long long, long long>> progress;
  int completes = 0;
  int quits = 0;

  void StatusTextChanged(const std::string& text) override { statuses.push_back(text); }
  void ProgressChanged(long long done, long long maximum) override { progress.emplace_back(done, maximum); }
  void DocumentComplete() override { ++completes; }
  void BrowserFailed(const std::string& message) override { failures.push_back(message); }
  void Quit() override { ++quits; }
};

// One picture exists (SetUp writes pattern.gif) and one never does, so a load asks for at least
// three resources. The title becomes the last status text once the page has loaded.
std::string GamePage(const std::string& title) {
  return "<html><head><title>" + title +
         "</title></head><body><img src=\"pattern.gif\"><img src=\"missing.gif\">"
         "</body></html>";
}

// Every window gets its profile in a temporary folder of the test's own, so
// that what is left behind can be seen.
class ChromiumWindowFixture : public ::testing::Test {
 protected:
  // TMPDIR is changed before any window exists, so every profile made during the test lands under
  // temp.
  ChromiumWindowFixture() : oldTemp_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QByteArray::fromStdString(temp.dir())); }
  ~ChromiumWindowFixture() override {
    // The window is destroyed first, while TMPDIR still names temp, so its cleanup happens there.
    // A variable that was unset at the start is unset again rather than set to an empty value.
    window.reset();
    if (oldTemp_.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", oldTemp_);
  }

  void Make(const QString& program) {
    ChromiumOptions options;
    options.program = program;
    options.headless = true;
    window = std::make_unique<ChromiumWindow>(events, options);
  }
  // Profiles left in the temporary folder.
  QStringList Profiles() const {
    // Matches directories only, by the "zarnotool-testplay-*" name pattern, in the folder TMPDIR
    // was pointed at.
    return QDir(QString::fromStdString(temp.dir())).entryList({"zarnotool-testplay-*"}, QDir::Dirs);
  }

  TempDir temp;
  TempDir pages;
  RecordingEvents events;
  std::unique_ptr<ChromiumWindow> window;

 private:
  QByteArray oldTemp_;
};

// The real browser, headless, started by the test.
class ChromiumWindowTest : public ChromiumWindowFixture {
 protected:
  void SetUp() override {
    // Only an executable file counts as a find. When nothing is found the test is skipped rather
    // than failed.
    const auto found = FindBrowserProgram(qEnvironmentVariable("PATH").toStdString(), [](const std::string& path) {
      return QFileInfo(QString::fromStdString(path)).isExecutable();
    });
    if (!found)
      GTEST_SKIP() << "No Chromium on PATH (looked for chromium, chromium-browser, google-chrome); "
                      "scripts/deps installs it.";
    Make(QString::fromStdString(*found));
    // The path holds a blank and non-ASCII characters, so the address check below proves the
    // window percent-encodes the file name as UTF-8, with the blank as %20.
    page = pages.file("テスト play.htm"); // a blank and Japanese in the path
    pages.Write("テスト play.htm", GamePage("First"));
    pages.Write("pattern.gif", "GIF89a");
  }

  std::string page;
};

TEST_F(ChromiumWindowTest, OpensTheSamePageAgainAfterARewriteWithoutASecondWindowAndNoPort) {
  window->Open(page);
  EXPECT_TRUE(window->exists());
  ASSERT_TRUE(WaitUntil([&] { return events.completes == 1; })) << "the page did not load";
  EXPECT_EQ(events.statuses.front().rfind("file:///", 0), 0u) << "the address comes first";
  EXPECT_NE(events.statuses.front().find("%E3%83%86%E3%82%B9%E3%83%88%20play.htm"), std::string::npos);
  EXPECT_EQ(events.statuses.back(), "First");
  EXPECT_EQ(window->pageCount(), 1);
  const QString profile = window->profileFolder();
  EXPECT_TRUE(QFileInfo(profile).isDir());

  // The browser and all its helpers listen on no TCP port.
  const auto tree = ProcessTree(static_cast<pid_t>(window->processId()));
  EXPECT_GE(tree.size(), 2u) << "the browser runs helper processes";
  EXPECT_EQ(ListeningPorts(tree), std::vector<int>{});

  const qint64 pid = window->processId();
  // Open on an existing window must be a no-op, which the unchanged process id confirms.
  window->Open(page); // while the window exists: nothing
  EXPECT_EQ(window->processId(), pid);

  pages.Write("テスト play.htm", GamePage("Second"));
  // Cleared so that the last progress pair belongs to the reload only.
  events.progress.clear();
  window->Navigate(page);
  ASSERT_TRUE(WaitUntil([&] { return events.completes == 2; })) << "the new page did not load";
  EXPECT_EQ(events.statuses.back(), "Second");
  EXPECT_EQ(window->pageCount(), 1);
  EXPECT_EQ(window->processId(), pid);
  // At least the page, its picture and the missing picture were asked for,
  // and all had ended when it had loaded.
  ASSERT_FALSE(events.progress.empty());
  // Three is the page plus its two pictures. The reported maximum may be higher, but done must
  // equal it at the end.
  EXPECT_GE(events.progress.back().second, 3);
  EXPECT_EQ(events.progress.back().first, events.progress.back().second);

  window->Quit();
  // Waits until both the quit is reported and the profile folder is gone.
  ASSERT_TRUE(WaitUntil([&] { return events.quits == 1 && Profiles().isEmpty(); })) << "the browser did not end";
  EXPECT_FALSE(window->exists());
  EXPECT_TRUE(events.failures.empty());
  EXPECT_FALSE(QFileInfo::exists(profile));
  // A second Quit with no window must not report another quit.
  window->Quit(); // without a window: nothing
  EXPECT_EQ(events.quits, 1);
}

// Navigate comes right after Open, before the first page has loaded, so only the second page may
// complete.
TEST_F(ChromiumWindowTest, ANavigationBeforeThePageWasReachedShowsOnlyTheNewPage) {
  pages.Write("second.htm", GamePage("Second"));
  window->Open(page);
  window->Navigate(pages.file("second.htm"));
  ASSERT_TRUE(WaitUntil([&] { return events.completes == 1; }));
  EXPECT_EQ(events.statuses.back(), "Second");
  EXPECT_EQ(window->pageCount(), 1);
  window->Quit();
  ASSERT_TRUE(WaitUntil([&] { return events.quits == 1; }));
  // After quitting, no late completion for the first page has arrived.
  EXPECT_EQ(events.completes, 1);
}

TEST_F(ChromiumWindowTest, AKilledBrowserEndsTheWindowAndANewOneCanOpen) {
  window->Open(page);
  ASSERT_TRUE(WaitUntil([&] { return events.completes == 1; }));
  ::kill(static_cast<pid_t>(window->processId()), SIGKILL);
  ASSERT_TRUE(WaitUntil([&] { return events.quits == 1 && Profiles().isEmpty(); }));
  EXPECT_FALSE(window->exists());
  EXPECT_EQ(window->pageCount(), 0);

  // A window can open again after a kill, and the new one must not produce an extra quit.
  window->Open(page);
  ASSERT_TRUE(WaitUntil([&] { return events.completes == 2; }));
  EXPECT_EQ(events.quits, 1);
}

TEST_F(ChromiumWindowTest, ShuttingDownRemovesTheProfileWithoutReportingQuit) {
  window->Open(page);
  ASSERT_TRUE(WaitUntil([&] { return events.completes == 1; }));
  const auto pid = static_cast<pid_t>(window->processId());
  // Checked right after Shutdown returns, with no waiting: the profile is already removed and
  // kill(pid, 0) fails because the process no longer exists. Shutdown reports no quit.
  window->Shutdown();
  EXPECT_TRUE(Profiles().isEmpty());
  EXPECT_NE(::kill(pid, 0), 0) << "the browser still runs";
  EXPECT_EQ(events.quits, 0);
}

// Browsers that never show the page.
using ChromiumFailureTest = ChromiumWindowFixture;

TEST_F(ChromiumFailureTest, AProgramThatCannotStartIsReportedAndLeavesNothing) {
  // A program path that does not exist must make Open throw std::runtime_error naming that path,
  // leaving no window, no profile and no quit event.
  Make("/no/such/chromium");
  try {
    window->Open(temp.file("page.htm"));
    FAIL() << "Open did not fail";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/chromium"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(window->exists());
  EXPECT_TRUE(Profiles().isEmpty());
  EXPECT_EQ(events.quits, 0);
}

TEST_F(ChromiumFailureTest, AProgramThatEndsAtOnceIsReportedThenQuits) {
  // /bin/true starts fine but ends at once: exactly one failure naming the program, then a quit,
  // and never a completion.
  Make("/bin/true");
  window->Open(temp.file("page.htm"));
  ASSERT_TRUE(WaitUntil([&] { return events.quits == 1 && Profiles().isEmpty(); }));
  ASSERT_EQ(events.failures.size(), 1u);
  EXPECT_NE(events.failures[0].find("/bin/true"), std::string::npos);
  EXPECT_FALSE(window->exists());
  EXPECT_EQ(events.completes, 0);
}

TEST_F(ChromiumFailureTest, NoBrowserOnPathNamesWhatWasLookedFor) {
  const QByteArray path = qgetenv("PATH");
  // PATH holds only the empty temp folder, and an empty program makes the window search PATH, so
  // nothing can be found. The catch checks the exact message and rethrows so EXPECT_THROW still
  // sees the exception. PATH is restored afterwards.
  qputenv("PATH", QByteArray::fromStdString(temp.dir()));
  Make({});
  EXPECT_THROW(
      {
        try {
          window->Open(temp.file("page.htm"));
        } catch (const std::runtime_error& e) {
          EXPECT_EQ(e.what(), NoBrowserMessage());
          throw;
        }
      },
      std::runtime_error);
  qputenv("PATH", path);
  EXPECT_TRUE(Profiles().isEmpty());
}

} // namespace
} // namespace zt::test
