/*
 * Drives test play through the main window's commands and menus. TestPlayCommandsTest opens a
 * four-stage document, shows the window and hands TestPlayCommands a ScriptedBrowser. Commands
 * therefore write the real page under the home folder, while the browser only records calls, and
 * window events are fed by calling TestPlay's handlers directly. TestPlayBrowserTest instead puts
 * a shell script named chromium first on PATH and uses the real Chromium window, to check that
 * closing the editor ends that process and removes its profile.
 */
#include "app/window/TestPlayCommands.h"

#include "EventWait.h"
#include "ScriptedBrowser.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/CommandTable.h"
#include "app/window/MainWindowFixture.h"
#include "app/window/StatusLine.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapTestSupport.h"
#include "editor/map/MapView.h"
#include "formats/HtmlWriter.h"
#include "formats/PageTemplate.h"
#include "tools/console/ScriptConsole.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <csignal>
#include <filesystem>

namespace zt::test {
namespace {

// The main window with a new four-stage document, test play driving a
// scripted browser.
class TestPlayCommandsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    w = &Window();
    NewDocument(StageType::FourStage);
    w->show();
    commands = w->findChild<TestPlayCommands*>();
    ASSERT_NE(commands, nullptr);
    commands->UseBrowser(browser);
  }

  TestPlay& play() { return commands->testPlay(); }
  std::string Status() { return w->findChild<StatusLine*>()->fullText().toStdString(); }
  void Trigger(Command command) { w->commands().action(command)->trigger(); }
  bool PageWritten() { return home.Exists("html/testplay.htm"); }
  // The character of a cell of stage 1 in the written page.
  char WrittenCell(int x, int y) {
    const std::string page = home.Read("html/testplay.htm");
    const std::string name = "<PARAM NAME=\"" + StageRowParamName(0, x / 60, y) + "\"";
    const auto at = page.find(name);
    if (at == std::string::npos) return '?';
    return page[page.find("VALUE=\"", at) + 7 + static_cast<std::size_t>(x % 60)];
  }

  MainWindow* w = nullptr;
  TestPlayCommands* commands = nullptr;
  ScriptedBrowser browser;
  // Assumes home.dir() ends with a separator, as the other path joins here do.
  const std::string pagePath = home.dir() + "html/testplay.htm";
};

TEST_F(TestPlayCommandsTest, EditorMinimisesWhileThePageShowsAndComesBackWhenTheWindowCloses) {
  console::ScriptConsole& console = w->accessories().console();
  // The console is shown first, so the minimising on DocumentComplete must include it.
  console.Present();
  Trigger(Command::TestPlay);
  ASSERT_TRUE(PageWritten());
  EXPECT_NE(home.Read("html/testplay.htm").find("ZarnoConstruction"), std::string::npos);
  EXPECT_EQ(browser.calls, std::vector<std::string>{"open " + pagePath});
  EXPECT_TRUE(play().browserWindowOpen());
  EXPECT_EQ(dialogs.log.back(), "testplay(file:" + pagePath + ")");

  // 2 of 3 rounds down to 66%.
  play().ProgressChanged(2, 3);
  EXPECT_EQ(Status(), "66%");
  play().DocumentComplete();
  EXPECT_TRUE(w->isMinimized());
  EXPECT_TRUE(console.isMinimized());
  // A window the user closes while the game runs is not brought back.
  console.close();
  browser.Close(play());
  EXPECT_FALSE(w->isMinimized());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(console.isVisible());
  EXPECT_EQ(Status(), "テストプレイ終了");
  EXPECT_FALSE(play().browserWindowOpen());
}

// The test-play page loads the built-in player unless the option is off; the
// page written by "HTML書き出し" follows its own option, off at first.
TEST_F(TestPlayCommandsTest, TheTestPlayPageLoadsTheBuiltInPlayerUnlessSwitchedOff) {
  // With the player on, the script line must follow the closing APPLET tag, each line ending in
  // CRLF.
  const std::string line = std::string("</APPLET>\r\n") + kPlayerScriptLine + "\r\n";
  Trigger(Command::TestPlay);
  EXPECT_NE(home.Read("html/testplay.htm").find(line), std::string::npos);
  browser.Close(play());
  config->Write(keys::kEmbeddedPlayer, false);
  Trigger(Command::TestPlay);
  EXPECT_EQ(home.Read("html/testplay.htm").find(kPlayerScriptLine), std::string::npos);
  EXPECT_FALSE(config->PageOptionsNow().player);
}

TEST_F(TestPlayCommandsTest, AnOpenWindowIsReNavigatedAfterTheModeChanged) {
  Trigger(Command::TestPlay);
  // The mode and program change while the driven window is open, so the next test play
  // re-navigates that window and must not try the named program.
  config->Write(keys::kTestMode, kNamedProgramMode);
  config->Write(keys::kTestProgram, "/no/such/browser");
  // Changing a cell proves the page is written again before the navigation.
  w->document().stages[0].at(5, 5) = 1;
  Trigger(Command::TestPlay);
  EXPECT_EQ(browser.calls, (std::vector<std::string>{"open " + pagePath, "navigate " + pagePath}));
  EXPECT_EQ(WrittenCell(5, 5), TileCodeToChar(1)) << "the page was written again";
  EXPECT_TRUE(dialogs.notices.empty());

  // Closed: now the mode counts, and a program that cannot start is reported.
  browser.Close(play());
  Trigger(Command::TestPlay);
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_NE(dialogs.notices[0].find("/no/such/browser"), std::string::npos);
  EXPECT_EQ(browser.calls.size(), 2u);
}

TEST_F(TestPlayCommandsTest, CtrlSpaceInTheConsoleTypesABlank) {
  console::ScriptConsole& console = w->accessories().console();
  console.Present();
  // Making the console active lets the key click reach its text field as a shortcut would.
  QApplication::setActiveWindow(&console);
  console.programText().setPlainText("ab");
  console.programText().setFocus();
  QTextCursor cursor = console.programText().textCursor();
  cursor.setPosition(1);
  console.programText().setTextCursor(cursor);
  ASSERT_TRUE(console.TextHasFocus());
  QTest::keyClick(&console.programText(), Qt::Key_Space, Qt::ControlModifier);
  Trigger(Command::TestPlay); // the menu item, the same
  // Two blanks: one from Ctrl+Space and one from the menu command, both typed into the focused
  // console at the cursor instead of starting test play.
  EXPECT_EQ(console.programText().toPlainText(), "a  b");
  EXPECT_FALSE(PageWritten());
  EXPECT_TRUE(browser.calls.empty());
}

TEST_F(TestPlayCommandsTest, TestPlayFromACellStartsThePlayerThereOnce) {
  w->mapPage().ScrollTo(10, 2);
  // The origin is read back from the view rather than taken from ScrollTo's arguments. The click
  // lands in the middle of view cell (3, 4), with cells 32 pixels wide.
  const CellPos origin{w->mapPage().view().viewGeometry().scrollX, w->mapPage().view().viewGeometry().scrollY};
  MapView& view = w->mapPage().view();
  view.SetSpecialSwitch(true);
  const QPoint click{3 * 32 + 16, 4 * 32 + 16};
  Press(view, click, Qt::RightButton);
  Release(view, click, Qt::RightButton);
  QMenu& menu = w->mapEdit().mapMenu();
  // The menu is hidden so the test does not sit in a popup. The item is found by its text and
  // triggered directly.
  menu.hide();
  QAction* item = nullptr;
  for (QAction* action : menu.actions())
    if (action->text() == QString::fromUtf8("この位置からテストプレイ(&T)")) item = action;
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  // 'A' marks the start at the clicked cell, and the override is cleared after that one test play.
  EXPECT_EQ(WrittenCell(origin.x + 3, origin.y + 4), 'A');
  EXPECT_FALSE(play().startOverride().active);

  Trigger(Command::TestPlay);
  // An ordinary test play afterwards writes tile 0 back at that cell.
  EXPECT_EQ(WrittenCell(origin.x + 3, origin.y + 4), TileCodeToChar(0));

  // A page that cannot be written: its message, nothing started or logged,
  // and the start forgotten.
  config->Write(keys::kTestPlayPage, home.dir() + "missing/testplay.htm");
  const std::size_t logged = dialogs.log.size();
  const std::size_t calls = browser.calls.size();
  item->trigger();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_NE(dialogs.notices[0].find("missing/testplay.htm"), std::string::npos) << dialogs.notices[0];
  EXPECT_EQ(dialogs.log.size(), logged);
  EXPECT_EQ(browser.calls.size(), calls);
  EXPECT_FALSE(play().startOverride().active);
}

TEST_F(TestPlayCommandsTest, EndingTestPlayAndTheImageConverter) {
  Trigger(Command::TestPlay);
  Trigger(Command::EndTestPlay);
  EXPECT_EQ(browser.calls.back(), "quit");
  // In desktop-browser mode, ending is refused with a notice asking the user to close the browser
  // by hand.
  config->Write(keys::kTestMode, kDesktopBrowserMode);
  Trigger(Command::EndTestPlay);
  EXPECT_EQ(dialogs.notices,
            std::vector<std::string>{"オートメーション時でしか終了出来ません。\r\n手動で閉じてください。"});

  dialogs.notices.clear();
  // /bin/true starts and exits normally, giving no notice. A converter path that does not exist
  // gives one notice naming it.
  commands->SetConverterProgram("/bin/true");
  Trigger(Command::ImageConverter);
  EXPECT_TRUE(dialogs.notices.empty());
  commands->SetConverterProgram(QString::fromStdString(home.dir() + "imgconv"));
  Trigger(Command::ImageConverter);
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_NE(dialogs.notices[0].find(home.dir() + "imgconv"), std::string::npos);
}

// The real test-play window with a stand-in browser found on PATH, its
// profile made in a temporary folder of the test's own.
class TestPlayBrowserTest : public TestPlayCommandsTest {
 protected:
  // PATH and TMPDIR are set in the constructor, before SetUp, so chromium() finds the script and
  // its profile goes under temp. The script writes "Local State" into the folder given by
  // --user-data-dir, then blocks until Browser.close appears among the NUL-separated commands on
  // descriptor 3.
  TestPlayBrowserTest() : oldPath_(qgetenv("PATH")), oldTemp_(qgetenv("TMPDIR")) {
    // Marks its profile, then waits for the command that closes it.
    programs.Write("chromium",
                   "#!/bin/sh\n"
                   "for a; do case $a in --user-data-dir=*) echo '{}' >\"${a#*=}/Local State\";; esac; done\n"
                   "grep -qz Browser.close <&3\n");
    // owner_all makes the script executable by its owner.
    std::filesystem::permissions(programs.file("chromium"), std::filesystem::perms::owner_all);
    qputenv("PATH", QByteArray::fromStdString(programs.dir()) + ":" + oldPath_);
    qputenv("TMPDIR", QByteArray::fromStdString(temp.dir()));
  }
  ~TestPlayBrowserTest() override {
    window.reset();
    qputenv("PATH", oldPath_);
    if (oldTemp_.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", oldTemp_);
  }
  void SetUp() override {
    TestPlayCommandsTest::SetUp();
    commands->UseBrowser(commands->chromium());
  }

  TempDir programs;
  TempDir temp;

 private:
  QByteArray oldPath_, oldTemp_;
};

TEST_F(TestPlayBrowserTest, ClosingTheEditorEndsTheBrowserAndRemovesItsProfile) {
  Trigger(Command::TestPlay);
  ASSERT_TRUE(play().browserWindowOpen()) << (dialogs.notices.empty() ? "" : dialogs.notices.back());
  const QString profile = commands->chromium().profileFolder();
  // The file appearing shows the script started and received the profile folder as its argument.
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(profile + "/Local State"); })) << "the browser did not start";
  const auto pid = static_cast<pid_t>(commands->chromium().processId());

  // Closing the main window must end the browser and remove its profile before close returns,
  // without any notice.
  w->close();
  EXPECT_FALSE(QFileInfo::exists(profile));
  EXPECT_NE(::kill(pid, 0), 0) << "the browser still runs";
  EXPECT_TRUE(dialogs.notices.empty());
}

// Without a document the commands are there but do nothing.
using TestPlayWithoutDocumentTest = MainWindowFixture;

// With no document, the command writes no page, calls no browser and logs nothing.
TEST_F(TestPlayWithoutDocumentTest, NothingIsWrittenOrOpened) {
  MainWindow& w = Window();
  ScriptedBrowser browser;
  auto* commands = w.findChild<TestPlayCommands*>();
  commands->UseBrowser(browser);
  w.commands().action(Command::TestPlay)->trigger();
  EXPECT_FALSE(home.Exists("html/testplay.htm"));
  EXPECT_TRUE(browser.calls.empty());
  EXPECT_TRUE(dialogs.log.empty());
}

} // namespace
} // namespace zt::test
