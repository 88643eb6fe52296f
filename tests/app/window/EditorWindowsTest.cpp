// The main window with its accessory windows and edit commands wired.

#include "MainWindowFixture.h"

#include "app/cpu/CpuUsageWindow.h"
#include "app/settings/SettingsPage.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "app/window/PageControl.h"
#include "document/ParameterCatalogue.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/windows/BookmarkWindow.h"
#include "editor/windows/OverviewWindow.h"
#include "editor/windows/ToolWindow.h"
#include "tools/console/ScriptConsole.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace zt::test {
namespace {

// Every test starts from a window with a new four-stage document loaded, so the accessory windows
// and commands are in their loaded state.
class EditorWindowsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    Window();
    NewDocument(StageType::FourStage);
  }
};

TEST_F(EditorWindowsTest, LoadingADocumentShowsThePalette) {
  EXPECT_TRUE(window->accessories().toolWindow().isVisible());
  EXPECT_FALSE(window->accessories().overview().isVisible()); // show_poswin is off
}

// Walks each command index below Count. A command is enabled exactly when it is not in the waiting
// set, and the failure message is the action's own text.
TEST_F(EditorWindowsTest, EveryCommandIsAvailableExceptThoseWaitingForState) {
  // The map stage of a map-type document, undo or redo with an empty history
  // and the history panel of the four-pen-cell undo are the only commands a
  // freshly loaded stage leaves disabled.
  const std::set<Command> waiting = {Command::EditWorldMap, Command::Undo, Command::Redo, Command::ShowHistory};
  for (int i = 0; i < static_cast<int>(Command::Count); ++i) {
    const auto command = static_cast<Command>(i);
    EXPECT_EQ(window->commands().action(command)->isEnabled(), waiting.count(command) == 0)
        << window->commands().action(command)->text().toStdString();
  }
}

TEST_F(EditorWindowsTest, LeavingTheSettingsPageTakesItAndMarksTheDocument) {
  StageDocument& doc = window->document();
  doc.SetModified(false);
  window->pages().setCurrentIndex(kSettingsPage);
  // The spin box is found by its object name. Its value is 0 on a new document.
  auto* timeLimit = window->settingsPage().findChild<QSpinBox*>("SpinEdit1");
  ASSERT_NE(timeLimit, nullptr);
  EXPECT_EQ(timeLimit->value(), 0);
  timeLimit->setValue(250);
  // Leaving the settings page is what writes the spin box's value into the document as time_max.
  window->pages().setCurrentIndex(kMapPage);
  EXPECT_EQ(doc.Int(ParamId::time_max), 250);
  EXPECT_TRUE(doc.modified());

  doc.SetModified(false);
  window->pages().setCurrentIndex(kSettingsPage);
  window->pages().setCurrentIndex(kMapPage);
  // Switching the page with no change still sets the modified mark.
  EXPECT_TRUE(doc.modified()) << "leaving the page marks the document even without changes";
}

TEST_F(EditorWindowsTest, BackgroundChangedOnTheSettingsPageRecoloursTheMap) {
  window->pages().setCurrentIndex(kSettingsPage);
  // Only after leaving the page does the map pick up the new red component.
  window->settingsPage().findChild<QSpinBox*>("SpinEdit2")->setValue(200); // backcolor_red
  window->pages().setCurrentIndex(kMapPage);
  // Pixel (5, 5) of the back buffer is expected to show the background.
  EXPECT_EQ(QColor(window->mapPage().view().backBuffer().pixel(5, 5)).red(), 200);
}

TEST_F(EditorWindowsTest, UndoFollowsThePenAndRestoresTheCell) {
  MapView& view = window->mapPage().view();
  QAction* undo = window->commands().action(Command::Undo);
  EXPECT_FALSE(undo->isEnabled());
  // The pen write is what first enables Undo, and undoing that single step puts the cell back to 0
  // and disables Undo again.
  view.PenSetCell(27, 4, 4);
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_EQ(window->document().GetCell(4, 4), 0);
  EXPECT_FALSE(undo->isEnabled());
}

TEST_F(EditorWindowsTest, TheCpuCommandShowsTheSamplingCpuWindow) {
  CpuUsageWindow& cpu = window->accessories().cpuWindow();
  EXPECT_FALSE(cpu.isVisible());
  // The command shows the window without making it modal and starts its sampling. It is hidden
  // again at the end so the next test starts with it closed.
  window->commands().action(Command::ShowCpuUsage)->trigger();
  EXPECT_TRUE(cpu.isVisible());
  EXPECT_TRUE(cpu.sampling());
  EXPECT_FALSE(cpu.isModal());
  cpu.hide();
}

TEST_F(EditorWindowsTest, TheOverviewFollowsSingleCellWrites) {
  OverviewWindow& overview = window->accessories().overview();
  window->commands().action(Command::ShowOverview)->trigger();
  ASSERT_TRUE(overview.isVisible());
  window->mapPage().view().PenSetCell(52, 10, 3); // slippery floor: almost black
  // Cell (10, 3) is expected at pixel (21, 7) of the overview's picture.
  EXPECT_EQ(QColor(overview.picture().pixel(21, 7)), QColor(1, 1, 1));
}

TEST_F(EditorWindowsTest, BookmarksTravelWithTheProject) {
  // The bookmark is saved to marked.sri beside the project, as one CRLF line.
  window->accessories().bookmarks().AddBookmark("start");
  files.saves.push_back(FileChoice{home.file("marked.zpp"), 0});
  window->commands().action(Command::Save)->trigger();
  EXPECT_EQ(home.Read("marked.sri"), "start,0,0,0\r\n");

  // The bookmarks are cleared and the windows told, so only reopening the project can bring the
  // mark back.
  window->document().bookmarks.clear();
  window->accessories().BookmarksChanged();
  files.opens.push_back(FileChoice{home.file("marked.zpp"), 0});
  window->commands().action(Command::Open)->trigger();
  EXPECT_EQ(window->document().bookmarks, std::vector<std::string>{"start,0,0,0"});
}

TEST_F(EditorWindowsTest, ClosingStoresThePanels) {
  window->commands().action(Command::ShowBookmarks)->trigger();
  window->commands().action(Command::ShowOverview)->trigger();
  QCloseEvent close;
  // A close event is sent straight to the window, so its close handler runs. A new AppConfig then
  // reads what that handler wrote to the ini.
  QApplication::sendEvent(window.get(), &close);
  const AppConfig stored(home.file("zarnotool.ini"), home.dir());
  EXPECT_EQ(stored.Read(keys::kBookmarkPanel), !window->accessories().bookmarks().isHidden());
  EXPECT_TRUE(stored.Read(keys::kShowPositionWindow));
}

TEST_F(EditorWindowsTest, AConsoleScriptDrawsIntoTheShownStage) {
  window->commands().action(Command::ScriptConsole)->trigger();
  console::ScriptConsole& console = window->accessories().console();
  EXPECT_TRUE(console.isVisible());
  // Scrolled to the origin, so cell (1, 0) lies inside the 64 by 32 region copied before and after
  // the run.
  window->mapPage().ScrollTo(0, 0);
  const QImage before = window->mapPage().view().backBuffer().copy(0, 0, 64, 32);
  // The script writes 'a' at (1, 0) of stage1, which the document holds as 27, and then calls
  // Display.
  console.programText().setPlainText("begin\n  SetMapValue(1, 0, stage1, 'a');\n  Display\nend\n");
  console.RunOrStop();
  EXPECT_EQ(window->document().GetCell(1, 0), 27);
  EXPECT_TRUE(window->document().modified());
  EXPECT_NE(window->mapPage().view().backBuffer().copy(0, 0, 64, 32), before) << "Display redrew the map";
}

// The world map command is enabled only after conversion to a map stage.
TEST_F(EditorWindowsTest, TheWorldMapCommandFollowsTheType) {
  EXPECT_FALSE(window->commands().action(Command::EditWorldMap)->isEnabled());
  window->commands().action(Command::ConvertToMapStage)->trigger();
  EXPECT_TRUE(window->commands().action(Command::EditWorldMap)->isEnabled());
}

} // namespace
} // namespace zt::test
