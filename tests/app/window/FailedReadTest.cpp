/*
 * Tries each way the window reads a document: open, page load, recent file, quick save and the
 * source page read-back. Each read is given a file made to fail, while a modified four-stage
 * document is open on stage 1. After each attempt, stages, type, name, modified mark, title, stage
 * selector, bookmarks, world map, header and footer, every game parameter and the recent files
 * must be unchanged. A final pen write shows the editor still targets stage 1. The cases share one
 * window in order, so the source page case, which leaves that page shown, runs last.
 */
#include "MainWindowFixture.h"

#include "app/config/RecentFiles.h"
#include "app/pages/HtmlSourcePage.h"
#include "app/shell/ProjectBrowser.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "app/window/PageControl.h"
#include "app/window/QuickSaveCommands.h"
#include "app/window/StageCommands.h"
#include "document/ParameterCatalogue.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "formats/Cryptogram.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <functional>

namespace zt::test {
namespace {

using FailedReadTest = MainWindowFixture;
using Lines = std::vector<std::string>;

// A read that stops, tried the way a user tries it, through every reader of
// the window, while a modified four-stage document is open on stage 1.
TEST_F(FailedReadTest, TheOpenDocumentAndWindowStayAsTheyWere) {
  MainWindow& w = Window();
  NewDocument(StageType::FourStage);
  StageDocument& doc = w.document();
  doc.stages[0].at(3, 4) = 27;
  doc.stages[2].at(5, 6) = 12;
  doc.SetModified(true);
  doc.bookmarks = {"mark,1,1"};
  doc.world.at(2, 3) = 4;
  doc.headerLines = {"<!-- head -->"};
  doc.footerLines = {"<!-- foot -->"};
  doc.SetInt(ParamId::game_speed, 7);
  doc.SetText(ParamId::filename_title, "own-title.gif");

  StageDocument source = doc;
  Lines project = ProjectLines(source);
  // Only the first 100 lines are kept.
  Lines truncated(project.begin(), project.begin() + 100);
  Lines cutInRow = project;
  // One line of the project is cut to 20 characters, so the file ends partway through a row.
  cutInRow[4 + 2 * kStageHeight + 5].resize(20);
  Lines oldVersion = project;
  // The second line is replaced by "1", the version the case below calls too low.
  oldVersion[1] = "1";
  WriteTextLines(home.file("short.zpp"), truncated);
  WriteTextLines(home.file("cut.zpp"), cutInRow);
  WriteTextLines(home.file("old.zpp"), oldVersion);
  WriteTextLines(home.file("locked.zpp"), project);
  ASSERT_TRUE(EncryptFile(home.file("locked.zpp"), "secret", false));
  WriteTextLines(home.file("bad.cmd"), {"[stage]", "stage_type=7"});
  std::filesystem::create_directories(home.file("data"));
  WriteTextLines(home.file("data/quick.zpp"), truncated);
  std::string binary(3000, '\0');
  // 37 is odd, so over 3000 bytes every value from 0 to 255 appears; for example i = 7 gives 259 %
  // 256 = 3.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37 % 256);
  home.Write("binary.htm", binary);

  // Opens a file with a command of the window; the save question comes first.
  const auto open = [&](Command command, const std::string& file) {
    // command and file are captured by value, because the returned lambda is run after open's call
    // has ended.
    return [&, command, file] {
      files.opens.push_back(FileChoice{home.file(file), 0});
      w.commands().action(command)->trigger();
    };
  };
  // answers and passwords feed the dialogs in order. told says whether a notice must appear, and
  // only the cancelled password prompt expects none.
  struct Case {
    const char* name;
    std::function<void()> read;
    std::deque<Answer> answers = {};
    std::deque<std::optional<std::string>> passwords = {};
    bool told = true; // the user is told why the read stopped
  } cases[] = {
      {"binary page, いいえ at the errors", open(Command::LoadHtmlFile, "binary.htm"), {Answer::No, Answer::No}},
      {"truncated project", open(Command::Open, "short.zpp"), {Answer::No}},
      {"project cut inside a row", open(Command::Open, "cut.zpp"), {Answer::No}},
      {"version below 2", open(Command::Open, "old.zpp"), {Answer::No}},
      {"wrong password", open(Command::Open, "locked.zpp"), {Answer::No}, {std::string("wrong")}},
      {"password cancelled", open(Command::Open, "locked.zpp"), {Answer::No}, {std::nullopt}, false},
      {".cmd of an unknown stage type", open(Command::Open, "bad.cmd"), {Answer::No}},
      {"recent file, truncated",
       [&] { w.RunCommand([&] { w.fileCommands().HistoryFileOpen(home.file("short.zpp")); }); },
       {Answer::No}},
      {"quick save, truncated",
       [&] {
         w.commands().action(Command::OpenQuickSave)->trigger();
         ProjectBrowser& browser = w.quickSave().browser();
         browser.list().setCurrentRow(0);
         browser.openButton().click();
         browser.hide();
       }},
      // Last: the source page stays shown.
      {"HTML source page read back with an error",
       [&] {
         w.pages().setCurrentIndex(kSourcePage);
         QPlainTextEdit& text = w.sourcePage().editor();
         // Putting "fast" before the number makes game_speed's value unreadable when the page is
         // read back.
         text.setPlainText(text.toPlainText().replace("<PARAM NAME=\"game_speed\" VALUE=\"",
                                                      "<PARAM NAME=\"game_speed\" VALUE=\"fast"));
         w.pages().setCurrentIndex(kMapPage);
         // A failed read-back keeps the source page shown, which is why this case comes last.
         EXPECT_EQ(w.currentPage(), kSourcePage);
       }},
  };
  const std::string title = w.windowTitle().toStdString();
  // Captured once, before any case runs, so each case is compared with the same original document.
  const StageDocument before = doc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.answers = c.answers;
    dialogs.passwords = c.passwords;
    dialogs.notices.clear();
    c.read();
    EXPECT_EQ(!dialogs.notices.empty(), c.told);
    EXPECT_EQ(doc.stages, before.stages);
    EXPECT_EQ(doc.stageType, before.stageType);
    EXPECT_EQ(doc.documentName, before.documentName);
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(w.windowTitle().toStdString(), title);
    EXPECT_EQ(doc.currentStage, 0);
    EXPECT_EQ(w.stageSelector().currentIndex(), 0);
    EXPECT_EQ(w.stageSelector().count(), 4);
    EXPECT_EQ(doc.bookmarks, before.bookmarks);
    EXPECT_EQ(doc.world, before.world);
    EXPECT_EQ(doc.headerLines, before.headerLines);
    EXPECT_EQ(doc.footerLines, before.footerLines);
    for (const GameParameter& p : AllParameters()) {
      EXPECT_EQ(doc.Text(p.id), before.Text(p.id)) << p.name;
      EXPECT_EQ(doc.Int(p.id), before.Int(p.id)) << p.name;
    }
    for (const std::string& entry : w.recentFiles().entries()) EXPECT_EQ(entry.find("short.zpp"), std::string::npos);
  }
  // The pen still writes into the stage the selector shows.
  w.mapPage().view().PenSetCell(9, 0, 0);
  EXPECT_EQ(doc.stages[0].at(0, 0), 9);
  EXPECT_EQ(doc.stages[2], before.stages[2]);
}

} // namespace
} // namespace zt::test
