#include "MainWindowFixture.h"

#include "app/config/RecentFiles.h"
#include "app/window/CommandTable.h"
#include "app/window/StageCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <QAction>
#include <QComboBox>

namespace zt::test {
namespace {

using FailedReadTest = MainWindowFixture;
using Lines = std::vector<std::string>;

// A read that stops, tried the way a user tries it, while a modified
// four-stage document is open on stage 1.
TEST_F(FailedReadTest, TheOpenDocumentAndWindowStayAsTheyWere) {
  MainWindow& w = Window();
  NewDocument(StageType::FourStage);
  StageDocument& doc = w.document();
  doc.stages[0].at(3, 4) = 27;
  doc.stages[2].at(5, 6) = 12;
  doc.SetModified(true);
  doc.bookmarks = {"mark,1,1"};

  StageDocument source = doc;
  Lines project = ProjectLines(source);
  Lines truncated(project.begin(), project.begin() + 100);
  Lines cutInRow = project;
  cutInRow[4 + 2 * kStageHeight + 5].resize(20);
  WriteTextLines(home.file("short.zpp"), truncated);
  WriteTextLines(home.file("cut.zpp"), cutInRow);
  std::string binary(3000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37 % 256);
  home.Write("binary.htm", binary);

  struct Case {
    const char* name;
    Command command;
    std::string path;
    std::deque<Answer> answers; // the save question first
  } cases[] = {
      {"binary page, いいえ at the errors", Command::LoadHtmlFile, home.file("binary.htm"), {Answer::No, Answer::No}},
      {"truncated project", Command::Open, home.file("short.zpp"), {Answer::No}},
      {"project cut inside a row", Command::Open, home.file("cut.zpp"), {Answer::No}},
  };
  const std::string title = w.windowTitle().toStdString();
  const StageDocument before = doc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.answers = c.answers;
    files.opens.push_back(FileChoice{c.path, 0});
    w.commands().action(c.command)->trigger();
    EXPECT_EQ(doc.stages, before.stages);
    EXPECT_EQ(doc.documentName, before.documentName);
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(w.windowTitle().toStdString(), title);
    EXPECT_EQ(doc.currentStage, 0);
    EXPECT_EQ(w.stageSelector().currentIndex(), 0);
    EXPECT_EQ(w.stageSelector().count(), 4);
    EXPECT_EQ(doc.bookmarks, before.bookmarks);
    for (const std::string& entry : w.recentFiles().entries()) EXPECT_NE(entry, c.path);
  }
  // The pen still writes into the stage the selector shows.
  w.mapPage().view().PenSetCell(9, 0, 0, true);
  EXPECT_EQ(doc.stages[0].at(0, 0), 9);
  EXPECT_EQ(doc.stages[2], before.stages[2]);
}

} // namespace
} // namespace zt::test
