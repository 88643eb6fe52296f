/*
 * Checks the main window as a whole: start-up from defaults or stored settings, page switching,
 * the save question on close, and what closing writes back. It also covers zoom and recent-file
 * persistence, menus built from files, the message panel, key scrolling, status hints, the title
 * and a file opened from the command line. Each test writes any configuration it needs before
 * building the window through the fixture, whose dialogs and file choices are scripted.
 * CloseWindow sends a close event directly and reports whether the window accepted it.
 */
#include "MainWindowFixture.h"

#include "app/window/AutoRefresh.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "app/window/MessagePanel.h"
#include "app/window/PageControl.h"
#include "app/window/StatusLine.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace zt::test {
namespace {

using MainWindowTest = MainWindowFixture;

// The event is sent synchronously, so the window's close handling, including any save question,
// has already run when isAccepted is read.
bool CloseWindow(MainWindow& w) {
  QCloseEvent close;
  QApplication::sendEvent(&w, &close);
  return close.isAccepted();
}

TEST_F(MainWindowTest, StartsFromTheDefaultsWithoutAConfigurationFile) {
  MainWindow& w = Window();
  EXPECT_EQ(w.size(), QSize(840, 576));
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  EXPECT_EQ(w.windowTitle().toStdString(), "Zarno Tool++ - 無題");
  EXPECT_EQ(w.pages().tabPosition(), QTabWidget::North);
  EXPECT_TRUE(w.messagePanel().isHidden());
  for (QToolBar* toolbar : w.commands().toolbars()) EXPECT_TRUE(toolbar->isMovable());
  EXPECT_FALSE(w.commands().action(Command::FixToolbars)->isChecked());
  for (const Command c : {Command::SelectStage1, Command::SelectStage2, Command::SelectStage3, Command::SelectStage4,
                          Command::EditWorldMap})
    EXPECT_FALSE(w.commands().action(c)->isEnabled());
  EXPECT_TRUE(w.commands().action(Command::SelectStage1)->isChecked());
  EXPECT_EQ(w.autoRefresh().Ticked(), -1);
  EXPECT_EQ(w.tileSelector().count(), 66);
  EXPECT_FALSE(w.document().loaded);
}

TEST_F(MainWindowTest, StoredWindowSettingsAreApplied) {
  config->Write(keys::kWindowWidth, 900);
  config->Write(keys::kWindowHeight, 600);
  config->Write(keys::kWindowPosX, 20);
  config->Write(keys::kWindowPosY, 30);
  // Tab position 3 maps to South, and kAllowDrag set to false fixes the toolbars and checks
  // FixToolbars.
  config->Write(keys::kTabPosition, 3);
  config->Write(keys::kAllowDrag, false);
  config->Write(keys::kMessagePanel, true);
  MainWindow& w = Window();
  EXPECT_EQ(w.size(), QSize(900, 600));
  EXPECT_EQ(w.pos(), QPoint(20, 30));
  EXPECT_EQ(w.pages().tabPosition(), QTabWidget::South);
  EXPECT_FALSE(w.commands().toolbars()[0]->isMovable());
  EXPECT_TRUE(w.commands().action(Command::FixToolbars)->isChecked());
  EXPECT_FALSE(w.messagePanel().isHidden());
}

TEST_F(MainWindowTest, PagesCannotChangeWithoutADocument) {
  MainWindow& w = Window();
  // Without a document the page change is refused, and the map page stays current.
  w.pages().setCurrentIndex(kSettingsPage);
  EXPECT_EQ(w.currentPage(), kMapPage);
  NewDocument(StageType::OneStage);
  w.pages().setCurrentIndex(kSettingsPage);
  EXPECT_EQ(w.currentPage(), kSettingsPage);
  // Cut is disabled while the settings page shows.
  EXPECT_FALSE(w.commands().action(Command::Cut)->isEnabled());
}

TEST_F(MainWindowTest, CloseQuestion) {
  // Each case scripts the question's answers and the save dialog's choices. An empty saves queue
  // gives the save dialog no choice, and the close is then refused.
  struct Case {
    const char* what;
    bool modified;
    std::string name;
    std::deque<Answer> answers;
    std::deque<std::optional<FileChoice>> saves;
    bool closes;
    const char* written; // file expected afterwards, or ""
  } cases[] = {
      {"unmodified closes without asking", false, kUntitled, {}, {}, true, ""},
      {"cancel keeps the window", true, kUntitled, {Answer::Cancel}, {}, false, ""},
      {"no closes without saving", true, kUntitled, {Answer::No}, {}, true, ""},
      {"yes on an untitled document offers game.zpp; cancel keeps it open",
       true,
       kUntitled,
       {Answer::Yes},
       {},
       false,
       ""},
      {"yes saves under the chosen name", true, kUntitled, {Answer::Yes}, {FileChoice{"", 0}}, true, "chosen.zpp"},
      {"yes saves a named document", true, "named.zpp", {Answer::Yes}, {}, true, "named.zpp"},
  };
  for (Case& c : cases) {
    MainWindow& w = Window();
    NewDocument(StageType::FourStage);
    // Named cases give the document a path in the program folder, so saving writes the file there.
    if (c.name != kUntitled) w.document().documentName = home.file(c.name);
    for (auto& save : c.saves) {
      // The table cannot call home.file, so the empty path in the chosen entry is replaced at run
      // time.
      if (save) save->path = home.file("chosen.zpp");
    }
    w.document().SetModified(c.modified);
    const std::string name = w.document().documentName;
    // The scripted queues are reset for each case, because one fixture serves all six windows.
    dialogs.questions.clear();
    dialogs.answers = c.answers;
    files.saves = c.saves;
    files.saveRequests.clear();
    EXPECT_EQ(CloseWindow(w), c.closes) << c.what;
    if (c.modified) {
      ASSERT_EQ(dialogs.questions.size(), 1u) << c.what;
      EXPECT_EQ(dialogs.questions[0].title, "確認");
      // The question names the document and breaks its line with CRLF.
      EXPECT_EQ(dialogs.questions[0].text, name + "は変更されています。\r\n保存しますか？");
    }
    // Only Yes on an untitled document opens the save picker, which proposes game.zpp as the
    // starting name.
    if (c.answers == std::deque<Answer>{Answer::Yes} && c.name == kUntitled) {
      ASSERT_EQ(files.saveRequests.size(), 1u);
      EXPECT_EQ(files.saveRequests[0].initialPath, "game.zpp");
    }
    // An empty written string skips the file check.
    if (*c.written) {
      EXPECT_TRUE(home.Exists(c.written)) << c.what;
    }
  }
}

TEST_F(MainWindowTest, ClosingStoresTheWindowState) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  w.AddRecentFile("/a/recent.zpp");
  w.resize(800, 500);
  w.move(12, 34);
  ASSERT_TRUE(CloseWindow(w));
  // A fresh AppConfig rereads the ini file, so these checks see what closing wrote to disk.
  const AppConfig stored(home.file("zarnotool.ini"), home.dir());
  EXPECT_EQ(stored.Read(keys::kWindowWidth), 800);
  EXPECT_EQ(stored.Read(keys::kWindowHeight), 500);
  EXPECT_EQ(stored.Read(keys::kWindowPosX), 12);
  EXPECT_EQ(stored.Read(keys::kAutoReload), 1); // the refresh a document set-up chose
  EXPECT_FALSE(stored.Read(keys::kWindowMax));
  EXPECT_EQ(stored.ReadString("hfiles", "0", "?"), "/a/recent.zpp");
  // Slot 9 was never filled and reads back empty rather than the "?" default, so closing writes
  // all the slots.
  EXPECT_EQ(stored.ReadString("hfiles", "9", "?"), "");
  // A tmp.$$$ scratch file in the program folder is gone after the next window closes.
  home.Write("tmp.$$$", "scratch");
  EXPECT_TRUE(home.Exists("tmp.$$$"));
  Window();
  NewDocument(StageType::OneStage);
  ASSERT_TRUE(CloseWindow(*window));
  EXPECT_FALSE(home.Exists("tmp.$$$"));
}

TEST_F(MainWindowTest, TheMapZoomIsKeptForTheNextRun) {
  MainWindow& w = Window();
  w.mapPage().Zoom(150, {0, 0});
  ASSERT_TRUE(CloseWindow(w));
  EXPECT_EQ(AppConfig(home.file("zarnotool.ini"), home.dir()).Read(keys::kMapZoom), 150);
  EXPECT_EQ(Window().mapPage().view().zoomPercent(), 150);

  // Back to the chip size: the next run follows it too, whatever the options
  // say then.
  window->mapPage().Zoom(0, {0, 0});
  ASSERT_TRUE(CloseWindow(*window));
  EXPECT_EQ(config->Read(keys::kMapZoom), 0);
  config->Write(keys::kMini, true);
  EXPECT_EQ(Window().mapPage().view().zoomPercent(), 50);

  // A hand-edited value that is no zoom step is passed over.
  config->Write(keys::kMini, false);
  // 9999, -5 and 33 are not zoom steps, so with kMini off each falls back to 100 percent.
  for (const int stored : {9999, -5, 33}) {
    config->Write(keys::kMapZoom, stored);
    EXPECT_EQ(Window().mapPage().view().zoomPercent(), 100) << stored;
  }
}

TEST_F(MainWindowTest, TheStartingPlaceShowsThePlayerAtEveryZoom) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  StageDocument& doc = w.document();
  doc.stages[0] = {};
  doc.stages[0].at(60, 20) = kPlayerStartTile;
  MapView& view = w.mapPage().view();
  view.resize(640, 320); // the window is never shown here
  // At each zoom the start tile at (60, 20) must lie among the visible chips: scrollX <= 60 <
  // scrollX + width / chipSize, and the same for rows.
  for (const int zoom : {0, 50, 100, 200, 400}) {
    SCOPED_TRACE(zoom);
    w.mapPage().Zoom(zoom, {0, 0});
    w.mapPage().ScrollTo(0, 0);
    w.commands().action(Command::GoToStart)->trigger();
    const ViewGeometry g = view.viewGeometry();
    EXPECT_LE(g.scrollX, 60);
    EXPECT_GT(g.scrollX + g.width / g.chipSize, 60);
    EXPECT_LE(g.scrollY, 20);
    EXPECT_GT(g.scrollY + g.height / g.chipSize, 20);
    // Following the options' chip size, the player is half a view of
    // 32-pixel chips from the top-left corner.
    if (zoom == 0) {
      // Half the view width in 32-pixel chips is width / 64. For example, 640 / 64 = 10, so
      // scrollX is 50.
      EXPECT_EQ(g.scrollX, 60 - view.width() / 64);
    }
  }
}

TEST_F(MainWindowTest, RecentFilesMenuIsBuiltAtStartUp) {
  config->WriteString("hfiles", "0", home.file("gone.zpp"));
  config->WriteString("hfiles", "2", "/x/two.htm");
  MainWindow& w = Window();
  const QList<QAction*> items = w.commands().recentFilesMenu()->actions();
  // Slot 1 is empty, so only two items are built, each labelled with its slot number as its
  // accelerator.
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text().toStdString(), "&0:" + home.file("gone.zpp"));
  EXPECT_EQ(items[1]->text().toStdString(), "&2:/x/two.htm");
  w.document().SetModified(true);
  // A missing file gives a notice and skips the save question, even though the document is
  // modified.
  items[0]->trigger();
  EXPECT_EQ(dialogs.notices, std::vector<std::string>{"ファイルが存在しません"});
  EXPECT_TRUE(dialogs.questions.empty()); // no question about saving for a missing file
  w.AddRecentFile("/new.zpp");
  // The menu is built only at start-up, so a later AddRecentFile still leaves two items.
  EXPECT_EQ(w.commands().recentFilesMenu()->actions().size(), 2); // built once
}

TEST_F(MainWindowTest, LinksComeInPairsOfLines) {
  // Lines pair up as caption and target, and the fifth, unpaired line makes no item.
  WriteTextLines(home.file("link.txt"), {"Site", "http://a.example/", "Local", "/tmp/x", "Lonely"});
  MainWindow& w = Window();
  const QList<QAction*> items = w.commands().linksMenu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "Site");
  EXPECT_EQ(items[1]->text(), "Local");
}

TEST_F(MainWindowTest, ReaderErrorsBringUpTheHiddenMessagePanelFromTheSecondOn) {
  // The window's own dialogs write to its panel; use them for this test.
  window.reset();
  window = std::make_unique<MainWindow>(*config, WindowServices{nullptr, &files});
  MessagePanel& panel = window->messagePanel();
  ASSERT_TRUE(panel.isHidden());
  // An error logged with 0 keeps the panel hidden; the next one, logged with 1, shows it.
  panel.LogError("エラー0 one", 0);
  EXPECT_TRUE(panel.isHidden());
  // A plain Log while the panel is hidden is dropped, so it is missing from the lines.
  panel.Log("lost while hidden");
  panel.LogError("エラー1 two", 1);
  EXPECT_FALSE(panel.isHidden());
  // The newest line comes first.
  EXPECT_EQ(panel.lines(), (QStringList{"エラー1 two", "エラー0 one"}));
  panel.Log("newest");
  EXPECT_EQ(panel.lines().front(), "newest");
  window->commands().action(Command::ShowMessages)->trigger(); // hide
  window->commands().action(Command::ShowMessages)->trigger(); // show again, emptied
  EXPECT_TRUE(panel.lines().isEmpty());
}

TEST_F(MainWindowTest, ArrowKeysScrollTheMapPageOnly) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  w.show();
  QApplication::setActiveWindow(&w);
  MapPage& page = w.mapPage();
  page.ScrollTo(0, 0);
  // The key goes to the focus widget when there is one, as a real key press would, and otherwise
  // to the window.
  const auto press = [&](int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QApplication::sendEvent(receiver, &event);
  };
  press(Qt::Key_Right);
  press(Qt::Key_Down);
  // Each arrow press moves its bar by 2.
  EXPECT_EQ(page.horizontalBar().value(), 2);
  EXPECT_EQ(page.verticalBar().value(), 2);
  press(Qt::Key_Left);
  press(Qt::Key_Left);
  press(Qt::Key_Up);
  press(Qt::Key_Up);
  EXPECT_EQ(page.horizontalBar().value(), 0); // clamped at the edge
  EXPECT_EQ(page.verticalBar().value(), 0);
  // On another page the arrows leave the map's bars alone.
  w.pages().setCurrentIndex(kSettingsPage);
  press(Qt::Key_Right);
  EXPECT_EQ(page.horizontalBar().value(), 0);
}

TEST_F(MainWindowTest, StatusHintsStayUntilReplaced) {
  MainWindow& w = Window();
  QStatusTipEvent tip(QString::fromUtf8("既存のファイルを開きます。"));
  QApplication::sendEvent(&w, &tip);
  // An empty tip, as sent when the pointer leaves an item, does not clear the last hint.
  QStatusTipEvent leave(QString{});
  QApplication::sendEvent(&w, &leave);
  EXPECT_EQ(w.findChild<StatusLine*>()->fullText().toStdString(), "既存のファイルを開きます。");
}

TEST_F(MainWindowTest, TitleFollowsTheModifiedFlag) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  w.document().SetModified(true);
  EXPECT_EQ(w.windowTitle().toStdString(), "Zarno Tool++ - * 無題");
  // With kTitleFilename off, the title stops following the flag, so clearing it keeps the star.
  config->Write(keys::kTitleFilename, false);
  w.document().SetModified(false);
  EXPECT_EQ(w.windowTitle().toStdString(), "Zarno Tool++ - * 無題"); // kept as it was
}

} // namespace
} // namespace zt::test

namespace zt::test {
namespace {

TEST_F(MainWindowTest, TheCommandLineFileOpensOnceTheWindowShows) {
  StageDocument page;
  page.ApplyDefaults();
  page.stageType = StageType::FourStage;
  page.stages[0].at(7, 7) = 27;
  // The project is written through ProjectLines, so the window reads it as it would a saved file.
  WriteTextLines(home.file("start.zpp"), ProjectLines(page));
  MainWindow& w = Window();
  // The open is deferred to the first show, and processEvents lets it run.
  w.OpenWhenShown(home.file("start.zpp"));
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.document().documentName, home.file("start.zpp"));
  EXPECT_EQ(w.document().stages[0].at(7, 7), 27);

  w.document().stages[0].at(7, 7) = 0; // an edit, then the window hides and shows again
  w.hide();
  w.show();
  QApplication::processEvents();
  // A second show does not reopen the file, so the edit survives.
  EXPECT_EQ(w.document().stages[0].at(7, 7), 0);
}

} // namespace
} // namespace zt::test
