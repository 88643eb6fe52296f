/*
 * Drives the window's file commands through queued dialog answers. It covers save, open, HTML
 * output and page loading, encrypted save and open, old stage files, recent files, and the save
 * question for a modified document. The checks cover the file written, the document's name and
 * modified mark, the title, the status line, the dialog log and the recent files list. Each test
 * builds its own window, and some build a second one to see what the first left in the config.
 */
#include "MainWindowFixture.h"

#include "app/config/RecentFiles.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "app/window/PageControl.h"
#include "app/window/StatusLine.h"
#include "document/ParameterCatalogue.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "formats/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>

#include <functional>

namespace zt::test {
namespace {

using FileCommandsTest = MainWindowFixture;

// Reads the full text of the window's StatusLine child. It expects the window to have one.
std::string StatusOf(MainWindow& w) { return w.findChild<StatusLine*>()->fullText().toStdString(); }

TEST_F(FileCommandsTest, SaveReopenAndThePageRoundTrip) {
  MainWindow& w = Window();
  NewDocument(StageType::FourStage);
  StageDocument& doc = w.document();
  doc.stages[1].at(10, 5) = 27;
  doc.stages[0].at(0, 29) = 1;
  doc.SetModified(true);

  files.saves.push_back(FileChoice{home.file("game"), 0}); // no extension typed
  w.commands().action(Command::Save)->trigger();
  EXPECT_TRUE(home.Exists("game.zpp"));
  EXPECT_EQ(doc.documentName, home.file("game.zpp"));
  EXPECT_FALSE(doc.modified());
  EXPECT_EQ(w.windowTitle().toStdString(), "Zarno Tool++ - game.zpp");
  EXPECT_EQ(StatusOf(w), "保存しました -> " + home.file("game.zpp"));
  EXPECT_EQ(dialogs.log.back(), "saved : " + home.file("game.zpp"));
  // For a document with no name, the save dialog opens on the bare pattern "*.zpp".
  EXPECT_EQ(files.saveRequests.back().initialPath, "*.zpp");

  files.saves.push_back(FileChoice{home.file("html/out"), 0});
  w.commands().action(Command::MakeHtmlFile)->trigger();
  EXPECT_TRUE(home.Exists("html/out.html"));
  EXPECT_EQ(StatusOf(w), "HTML作成完了 -> " + home.file("game.zpp"));
  // The HTML dialog starts in the html folder under home.
  EXPECT_EQ(files.saveRequests.back().initialPath, home.dir() + "html/*.htm");
  EXPECT_EQ(files.saveRequests.back().filter, "HTMLファイル(*.htm;*.html)|*.htm;*.html");

  const StageGrid saved = doc.stages[1];
  // The cell is cleared and the mark removed, so only the reopened file can bring the 27 back
  // without any save question.
  doc.stages[1].at(10, 5) = 0;
  doc.SetModified(false);
  files.opens.push_back(FileChoice{home.file("game.zpp"), 0});
  w.commands().action(Command::Open)->trigger();
  EXPECT_EQ(doc.stages[1], saved);
  EXPECT_EQ(dialogs.log.back(), "opened : " + home.file("game.zpp"));

  doc.stages[1].at(10, 5) = 0;
  files.opens.push_back(FileChoice{home.file("html/out.html"), 0});
  // A page loaded through the dialog gets no document name but joins the recent files ahead of the
  // project.
  w.commands().action(Command::LoadHtmlFile)->trigger();
  EXPECT_EQ(doc.stages[1], saved);
  EXPECT_EQ(doc.documentName, kUntitled);
  EXPECT_EQ(w.recentFiles().entries()[0], home.file("html/out.html"));
  EXPECT_EQ(w.recentFiles().entries()[1], home.file("game.zpp"));
}

// A read document is shown whole by the window (readers only fill it): its
// type's stage commands and selector, its bookmarks; a project joins the
// recent files, a page opened by name does not.
TEST_F(FileCommandsTest, AReadDocumentIsShownAndAProjectJoinsTheRecentFiles) {
  MainWindow& w = Window();
  NewDocument(StageType::MapStage);
  w.document().bookmarks = {"mark,1,2,0"};
  files.saves.push_back(FileChoice{home.file("map.zpp"), 0});
  w.commands().action(Command::Save)->trigger();
  files.saves.push_back(FileChoice{home.file("html/map.htm"), 0});
  w.commands().action(Command::MakeHtmlFile)->trigger();
  NewDocument(StageType::OneStage);
  ASSERT_FALSE(w.commands().action(Command::EditWorldMap)->isEnabled());

  // OpenByExtension picks the reader from the extension. The ".zpp" read brings back map type,
  // world map command, selector and bookmarks, and clears the undo history.
  w.fileCommands().OpenByExtension(home.file("map.zpp"));
  EXPECT_EQ(w.document().stageType, StageType::MapStage);
  EXPECT_TRUE(w.commands().action(Command::EditWorldMap)->isEnabled());
  EXPECT_EQ(w.stageSelector().count(), 4);
  EXPECT_EQ(w.recentFiles().entries()[0], home.file("map.zpp"));
  EXPECT_EQ(w.document().bookmarks, std::vector<std::string>{"mark,1,2,0"});
  EXPECT_FALSE(w.editor().history().CanUndo()) << "the history starts again";

  w.document().stages[0].at(3, 3) = 27;
  w.fileCommands().OpenByExtension(home.file("html/map.htm"));
  EXPECT_EQ(w.document().stages[0].at(3, 3), 0) << "the page was read";
  // A page opened this way, unlike through LoadHtmlFile, leaves the recent files as they were.
  EXPECT_EQ(w.recentFiles().entries()[0], home.file("map.zpp"));
}

TEST_F(FileCommandsTest, AModifiedDocumentIsOfferedForSaving) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  w.document().SetModified(true);
  // Cancel at the save question ends Open before any file dialog is requested.
  dialogs.answers = {Answer::Cancel};
  w.commands().action(Command::Open)->trigger();
  EXPECT_TRUE(files.openRequests.empty()); // cancelled before the dialog
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "「無題」\r\nは変更されています。\r\n保存しますか？");
  EXPECT_EQ(dialogs.questions[0].buttons, Buttons::YesNoCancel);
}

TEST_F(FileCommandsTest, PagesAreReadOnlyFromTheMapPage) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  w.pages().setCurrentIndex(kSettingsPage);
  w.commands().action(Command::LoadHtmlFile)->trigger();
  // Outside the map page, LoadHtmlFile only shows a notice and never asks for a file.
  EXPECT_EQ(dialogs.notices, std::vector<std::string>{"「マップ」タブを選択してから実行してください。"});
  EXPECT_TRUE(files.openRequests.empty());
}

TEST_F(FileCommandsTest, CommandsNeedADocument) {
  MainWindow& w = Window();
  for (const Command c : {Command::Save, Command::SaveAs, Command::SaveEncrypted, Command::MakeHtmlFile})
    w.commands().action(c)->trigger();
  EXPECT_TRUE(files.saveRequests.empty());
}

TEST_F(FileCommandsTest, SavingEncrypted) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  w.document().stages[0].at(3, 3) = 5;

  files.saves.push_back(FileChoice{home.file("locked.zpp"), 0});
  // With the password queue empty, the prompt is cancelled. The name is set anyway, but no file is
  // written.
  w.commands().action(Command::SaveEncrypted)->trigger(); // password dialog cancelled
  EXPECT_EQ(w.document().documentName, home.file("locked.zpp"));
  EXPECT_FALSE(home.Exists("locked.zpp"));

  files.saves.push_back(FileChoice{home.file("locked.zpp"), 0});
  dialogs.passwords = {std::string("pw")};
  w.commands().action(Command::SaveEncrypted)->trigger();
  // The encrypted file carries "LOCKED" at bytes 2 to 7.
  EXPECT_EQ(home.Read("locked.zpp").substr(2, 6), "LOCKED");
  EXPECT_EQ(StatusOf(w), "保存しました -> " + home.file("locked.zpp"));

  w.document().stages[0].at(3, 3) = 0;
  files.opens.push_back(FileChoice{home.file("locked.zpp"), 0});
  dialogs.passwords = {std::string("pw")};
  w.commands().action(Command::Open)->trigger();
  EXPECT_EQ(w.document().stages[0].at(3, 3), 5);
}

TEST_F(FileCommandsTest, OldStageFilesOpenThroughEitherFilter) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  home.Write("old.CMD", "[stage1]\r\nmap1-05=AB\r\n");
  // Chosen under filter index 0, yet the upper-case ".CMD" name is still read as a stage file.
  files.opens.push_back(FileChoice{home.file("old.CMD"), 0}); // the project filter, but a .cmd name
  w.commands().action(Command::Open)->trigger();
  EXPECT_EQ(w.document().GetCell(60, 5), 1);
  EXPECT_EQ(w.document().GetCell(61, 5), 2);
}

TEST_F(FileCommandsTest, ASaveRefusedForAStageFileNameIsNotReportedAsSaved) {
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  // A ".cmd" name makes Save refuse. The document stays modified and the log stays empty.
  w.document().documentName = home.file("stage.cmd");
  w.document().SetModified(true);
  dialogs.log.clear();
  w.commands().action(Command::Save)->trigger();
  EXPECT_FALSE(home.Exists("stage.cmd"));
  EXPECT_FALSE(dialogs.notices.empty());
  // front() is streamed only when the check fails, that is, when the log holds an entry.
  EXPECT_TRUE(dialogs.log.empty()) << dialogs.log.front();
  EXPECT_TRUE(w.document().modified());
}

// Edit, open another project from the recent files and keep the edit
// unsaved: the project just opened is unchanged, so the title has no mark
// and closing asks nothing.
TEST_F(FileCommandsTest, AProjectOpenedFromTheRecentFilesIsUnmodified) {
  {
    // The first window saves other.zpp and goes out of scope before the second one is built.
    MainWindow& first = Window();
    NewDocument(StageType::FourStage);
    first.document().stages[2].at(4, 4) = 27;
    files.saves.push_back(FileChoice{home.file("other.zpp"), 0});
    first.commands().action(Command::Save)->trigger();
  }
  // The recent-files entry is written into the config before the next Window(), so its menu lists
  // other.zpp first.
  config->WriteString("hfiles", "0", home.file("other.zpp"));
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  w.mapPage().view().PenSetCell(27, 1, 1);
  ASSERT_TRUE(w.document().modified());

  dialogs.answers = {Answer::No};
  // No declines saving the pen edit. It is the only question, and the project opened from the menu
  // is unmodified.
  w.commands().recentFilesMenu()->actions().at(0)->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(w.document().documentName, home.file("other.zpp"));
  EXPECT_EQ(w.document().stages[2].at(4, 4), 27);
  EXPECT_FALSE(w.document().modified());
  EXPECT_EQ(w.windowTitle().toStdString(), "Zarno Tool++ - other.zpp");

  QCloseEvent close;
  QApplication::sendEvent(&w, &close);
  // The close is accepted with no further question, since the document matches its file.
  EXPECT_TRUE(close.isAccepted());
  EXPECT_EQ(dialogs.questions.size(), 1u) << "no question at closing";
}

// Every read of a file that completes leaves the document equal to the
// file, so unmodified, whatever the mark was before.
TEST_F(FileCommandsTest, EveryCompletedReadOfAFileLeavesTheDocumentUnmodified) {
  // The stage file, saved project and page are prepared first. Each case then edits and reads one
  // of them.
  MainWindow& w = Window();
  NewDocument(StageType::OneStage);
  files.saves.push_back(FileChoice{home.file("game.zpp"), 0});
  w.commands().action(Command::Save)->trigger();
  files.saves.push_back(FileChoice{home.file("html/page.htm"), 0});
  w.commands().action(Command::MakeHtmlFile)->trigger();
  home.Write("stage.cmd", "[stage1]\r\nmap0-00=AB\r\n");

  struct Case {
    const char* what;
    std::function<void()> read;
  } cases[] = {
      {"project",
       [&] {
         files.opens.push_back(FileChoice{home.file("game.zpp"), 0});
         w.commands().action(Command::Open)->trigger();
       }},
      {"stage file",
       [&] {
         // Uses filter index 1, unlike the project reads.
         files.opens.push_back(FileChoice{home.file("stage.cmd"), 1});
         w.commands().action(Command::Open)->trigger();
       }},
      {"page",
       [&] {
         files.opens.push_back(FileChoice{home.file("html/page.htm"), 0});
         w.commands().action(Command::LoadHtmlFile)->trigger();
       }},
      {"recent file or quick save", [&] { w.fileCommands().HistoryFileOpen(home.file("game.zpp")); }},
  };
  for (const Case& c : cases) {
    // Each read puts the file's cell back, so this same write makes the document modified again in
    // every round.
    w.mapPage().view().PenSetCell(27, 3, 3);
    ASSERT_TRUE(w.document().modified()) << c.what;
    dialogs.answers = {Answer::No};
    c.read();
    EXPECT_FALSE(w.document().modified()) << c.what;
    EXPECT_EQ(w.windowTitle().toStdString().find("* "), std::string::npos)
        << c.what << ": " << w.windowTitle().toStdString();
  }
}

} // namespace
} // namespace zt::test
