// The editor's play view driven with scripted keys, offscreen: its outcome
// and hash equal what zarnotool-cli play gives for the same page and log.

#include "play/view/PlayView.h"
#include "play/core/InputLog.h"
#include "play/core/PageScan.h"
#include "play/core/Simulation.h"
#include "play/view/PlayWindow.h"
#include "play/view/StageCheckRunner.h"
#include "support/ShellCommand.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>

namespace zt::test {
namespace {

using namespace play;

// The keyboard key that holds each game key.
const std::pair<Keys, Qt::Key> kKeyboard[] = {{kLeft, Qt::Key_Left}, {kRight, Qt::Key_Right}, {kUp, Qt::Key_Up},
                                              {kDown, Qt::Key_Down}, {kJump, Qt::Key_Space},  {kAction, Qt::Key_X}};

// Plays the log into the view as key presses and releases, a frame at a time.
void PlayWithKeys(PlayView& view, const std::vector<Keys>& frames) {
  Keys held = 0;
  for (const Keys keys : frames) {
    for (const auto& [bit, key] : kKeyboard) {
      if ((keys & bit) && !(held & bit)) QTest::keyPress(&view, key);
      if (!(keys & bit) && (held & bit)) QTest::keyRelease(&view, key);
    }
    held = keys;
    view.StepFrame();
  }
}

class PlayViewTest : public ::testing::Test {
 protected:
  PlayViewTest() {
    // A short stage: a turtle to stomp or run into, a gap, the star.
    dir.Write("source.htm", "<PARAM NAME=\"map0-28\" VALUE=\"..A.........B.........8\">\n"
                            "<PARAM NAME=\"map0-29\" VALUE=\"aaaaaaaaaaaaaaaa...aaaaaaaaaaa\">\n"
                            "<PARAM NAME=\"time_max\" VALUE=\"0\">\n");
    ShellOutput(dir, ShellQuote(ZT_CLI) + " convert source.htm page.htm");
    page = PageValuesFromHtml(dir.Read("page.htm"));
  }

  TempDir dir;
  PageValues page;
  QImage pattern{320, 800, QImage::Format_RGB32};
};

TEST_F(PlayViewTest, KeysPlayTheSameFramesAsTheCommandLine) {
  const std::string logs[] = {"1 R\n1 -\n20 R\n4 RJ\n40 R\n", "60 R\n", "30 -\n"};
  for (const std::string& log : logs) {
    PlayView view(page, 1, std::nullopt, pattern, qRgb(0, 0, 0));
    view.SetPaused(true);
    PlayWithKeys(view, ParseInputLog(log).log.Expand());
    dir.Write("run.log", log);
    const auto cli = nlohmann::json::parse(ShellOutput(dir, ShellQuote(ZT_CLI) + " play page.htm --inputs run.log"));
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(HashState(view.session().state())));
    EXPECT_EQ(hash, cli["hash"].template get<std::string>()) << log;
    EXPECT_EQ(view.session().state().frame, cli["frames"].template get<std::uint32_t>()) << log;
    // The view keeps every frame's keys, as a log that plays back the same.
    const std::vector<Keys> frames = ParseInputLog(log).log.Expand();
    const std::vector<Keys>& kept = view.session().keys();
    ASSERT_EQ(kept.size(), view.session().state().frame);
    EXPECT_EQ(kept, std::vector<Keys>(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(kept.size())));
  }
}

TEST_F(PlayViewTest, EscEndsPlayPausePlaysFrameByFrameAndRestartStartsAgain) {
  PlayView view(page, 1, std::nullopt, pattern, qRgb(0, 0, 0));
  QSignalSpy escaped(&view, &PlayView::escaped);
  QTest::keyClick(&view, Qt::Key_P);
  EXPECT_TRUE(view.paused());
  QTest::keyPress(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_Period);
  QTest::keyClick(&view, Qt::Key_Period);
  EXPECT_EQ(view.session().state().frame, 2u);
  EXPECT_EQ(view.session().keys(), (std::vector<Keys>{kRight, kRight}));
  EXPECT_EQ(view.session().path().size(), 2u);
  QTest::keyClick(&view, Qt::Key_R);
  EXPECT_EQ(view.session().state().frame, 0u);
  EXPECT_TRUE(view.session().path().empty());
  // Ctrl+P (the command that opens play) and a held P do not pause or go on.
  QTest::keyClick(&view, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(view.paused());
  QKeyEvent repeated(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p", true);
  QCoreApplication::sendEvent(&view, &repeated);
  EXPECT_TRUE(view.paused());
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(escaped.count(), 1);
}

TEST_F(PlayViewTest, AStartCellPutsTheHeroThere) {
  PlayView view(page, 1, Cell{20, 28}, pattern, qRgb(0, 0, 0));
  EXPECT_EQ(view.session().state().hero.x / kCell, 20);
}

TEST_F(PlayViewTest, TheViewPlaysAtGameSpeedAndReportsTheEnd) {
  PlayView view(page, 1, Cell{21, 28}, pattern, qRgb(0, 0, 0));
  QSignalSpy ended(&view, &PlayView::ended);
  QTest::keyPress(&view, Qt::Key_Right);
  ASSERT_TRUE(ended.wait(5000));
  EXPECT_EQ(ended.front().front().toInt(), static_cast<int>(Outcome::Clear));
}

TEST_F(PlayViewTest, TheWindowSavesTheLastAttemptAndWatchesALog) {
  std::vector<std::string> told;
  PlayWindow::Files files{[this] { return dir.dir() + "saved.log"; }, [this] { return dir.dir() + "saved.log"; },
                          [&told](const std::string& message) { told.push_back(message); }};
  PlayWindow window(page, 1, std::nullopt, pattern, qRgb(0, 0, 0), files);
  PlayView& view = window.view();
  view.SetPaused(true);
  PlayWithKeys(view, ParseInputLog("1 R\n1 -\n12 R\n").log.Expand());
  const PlayState played = view.session().state();
  window.SaveLog();
  EXPECT_EQ(dir.Read("saved.log"), "1 R\r\n1 -\r\n12 R\r\n");
  // The saved log, opened, plays the same frames again from the start.
  window.OpenLog();
  view.SetPaused(true);
  for (int i = 0; i < 14; ++i) view.StepFrame();
  EXPECT_EQ(HashState(view.session().state()), HashState(played));
  dir.Write("saved.log", "1 R\n2 Q\n");
  window.OpenLog();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("2 行目"), std::string::npos) << told[0];
  QSignalSpy finished(&window, &PlayWindow::finished);
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(finished.count(), 1);
}

TEST_F(PlayViewTest, TheCheckerRunsBesideTheWindowAndCanBeCancelled) {
  StageCheckRunner runner;
  QSignalSpy finished(&runner, &StageCheckRunner::finished);
  ASSERT_TRUE(runner.Start(page, 1, std::chrono::seconds(20)));
  EXPECT_FALSE(runner.Start(page, 1, std::chrono::seconds(20))); // one at a time
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(runner.verdict().verdict, Verdict::Clearable);
  EXPECT_FALSE(runner.running());
  // A wide pit keeps the search busy until it is cancelled.
  PageValues pit = PageValuesFromHtml(dir.Read("page.htm"));
  pit.Set("map0-29", "aaaaaaaaaa........" + std::string(42, 'a'));
  ASSERT_TRUE(runner.Start(pit, 1, std::chrono::seconds(60)));
  runner.Cancel();
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(runner.verdict().verdict, Verdict::Unknown);
  EXPECT_EQ(runner.verdict().reason, "the check was cancelled");
}

} // namespace
} // namespace zt::test
