// Playing and checking the current stage inside the editor.

#include "app/window/PlayCommands.h"

#include "app/window/CommandTable.h"
#include "app/window/MainWindowFixture.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

namespace zt::test {
namespace {

using play::Outcome;

// Shows the window so that key presses reach the play view, and finds the window's PlayCommands
// child. The ASSERT in SetUp ends each test if that child is absent.
class PlayCommandsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    w = &Window();
    NewDocument(StageType::FourStage);
    w->show();
    commands = w->findChild<PlayCommands*>();
    ASSERT_NE(commands, nullptr);
  }
  // Stage 1: the hero on a floor, a star ten cells to the right.
  void DrawRunway(bool walled) {
    StageDocument& doc = w->document();
    for (int x = 0; x < 40; ++x) doc.stages[0].at(x, 29) = TileCodeFromChar('a');
    doc.stages[0].at(2, 28) = TileCodeFromChar('A');
    doc.stages[0].at(12, 28) = TileCodeFromChar('8');
    // The wall fills column 8 from row 20 to the floor, between the hero at column 2 and the star
    // at column 12, so the star cannot be reached.
    if (walled)
      for (int y = 20; y <= 28; ++y) doc.stages[0].at(8, y) = TileCodeFromChar('a');
  }
  void Trigger(Command command) { w->commands().action(command)->trigger(); }
  MapView& map() { return w->mapPage().view(); }

  MainWindow* w = nullptr;
  PlayCommands* commands = nullptr;
};

TEST_F(PlayCommandsTest, PlayOpensTheStageWithNothingWrittenAndEscLeavesThePathOnTheMap) {
  DrawRunway(false);
  // The file is removed first, so its absence afterwards shows that Play wrote nothing.
  std::filesystem::remove(home.file("html/testplay.htm"));
  Trigger(Command::Play);
  play::PlayWindow* playWindow = commands->playWindow();
  ASSERT_NE(playWindow, nullptr);
  EXPECT_FALSE(home.Exists("html/testplay.htm"));
  play::PlayView& view = playWindow->view();
  // While paused, frames advance only through StepFrame, with Right held. Up to 20 frames are
  // stepped, or fewer if the session ends.
  view.SetPaused(true);
  QTest::keyPress(&view, Qt::Key_Right);
  for (int i = 0; i < 20 && !view.session().ended(); ++i) view.StepFrame();
  const std::size_t frames = view.session().path().size();
  EXPECT_GT(frames, 10u);
  QTest::keyClick(&view, Qt::Key_Escape);
  // Escape closes play and hands the recorded path, one point per frame, to the map overlay for
  // stage index 0.
  EXPECT_EQ(map().playOverlay().stage, 0);
  EXPECT_EQ(map().playOverlay().path.size(), frames);
  // The path shows while the view menu's switch is on.
  Trigger(Command::ShowPlayPath);
  EXPECT_FALSE(w->commands().action(Command::ShowPlayPath)->isChecked());
}

TEST_F(PlayCommandsTest, PlayFromACellStartsTheHeroThere) {
  DrawRunway(false);
  commands->Play(play::Cell{10, 28});
  ASSERT_NE(commands->playWindow(), nullptr);
  // Dividing the hero's x position by kCell gives its cell column, which is 10 here, the cell that
  // play was started from.
  EXPECT_EQ(commands->playWindow()->view().session().state().hero.x / play::kCell, 10);
}

TEST_F(PlayCommandsTest, ACheckRunsBesideTheEditorAndDrawsItsAnswer) {
  DrawRunway(false);
  // The scripted No answers the question of whether to watch the found route, so no play window
  // opens.
  dialogs.answers = {Answer::No}; // do not watch the route
  QSignalSpy finished(&commands->checker(), &play::StageCheckRunner::finished);
  Trigger(Command::CheckStage);
  // The checker is still running right after the trigger, so the check does not block the editor.
  // The test waits up to 20 seconds for it to finish.
  EXPECT_TRUE(commands->checker().running());
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(commands->checker().verdict().verdict, play::Verdict::Clearable);
  EXPECT_FALSE(map().playOverlay().path.empty());
  // A clearable stage draws its route and leaves the reachable area empty.
  EXPECT_TRUE(map().playOverlay().reachable.empty());
}

TEST_F(PlayCommandsTest, AnImpossibleStageShowsWhereTheHeroCanGo) {
  DrawRunway(true);
  QSignalSpy finished(&commands->checker(), &play::StageCheckRunner::finished);
  Trigger(Command::CheckStage);
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(commands->checker().verdict().verdict, play::Verdict::Impossible);
  // An impossible stage instead marks where the hero can go and shows exactly one notice,
  // containing クリアできません.
  EXPECT_FALSE(map().playOverlay().reachable.empty());
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_NE(dialogs.notices[0].find("クリアできません"), std::string::npos) << dialogs.notices[0];
}

TEST_F(PlayCommandsTest, AWatchedRouteReachesTheStar) {
  DrawRunway(false);
  dialogs.answers = {Answer::Yes};
  QSignalSpy finished(&commands->checker(), &play::StageCheckRunner::finished);
  Trigger(Command::CheckStage);
  ASSERT_TRUE(finished.wait(20000));
  ASSERT_NE(commands->playWindow(), nullptr);
  play::PlayView& view = commands->playWindow()->view();
  view.SetPaused(true);
  // The watched route is replayed for at most 400 frames and must end with a clear.
  for (int i = 0; i < 400 && !view.session().ended(); ++i) view.StepFrame();
  EXPECT_EQ(view.session().state().outcome, Outcome::Clear);
}

} // namespace
} // namespace zt::test
