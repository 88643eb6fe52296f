/*
 * Tests the window's stage commands: new documents of each type, the save question that comes
 * before New, conversions between the one-stage, four-stage and world-map types with their undo,
 * and choosing a stage from the selector, a command or a bookmark. Each test or case gets a window
 * from the fixture's Window(), drives it through command actions, and checks the document, the
 * enabled and checked state of actions, the stage selector and the title. Questions and choosers
 * are answered in order from the answers and file choices queued on the fixture, so a chooser with
 * nothing queued is cancelled.
 */
#include "MainWindowFixture.h"

#include "app/window/AccessoryWindows.h"
#include "app/window/Autosave.h"
#include "app/window/CommandTable.h"
#include "app/window/StageCommands.h"
#include "document/Bookmark.h"
#include "document/ParameterCatalogue.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/windows/BookmarkWindow.h"
#include "formats/ProjectFile.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>

#include <filesystem>
#include <functional>
#include <utility>

#include <unistd.h>

namespace zt::test {
namespace {

using StageCommandsTest = MainWindowFixture;
using P = ParamId;

// Item texts of a combo box in their order, for comparing the stage selector with an expected
// list.
QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

// The stage selector's entries for the four-stage and world-map types.
const QStringList kFourItems = {"ステージ１", "ステージ２", "ステージ３", "ステージ４"};

TEST_F(StageCommandsTest, NewDocumentOfEachType) {
  struct Case {
    StageType type;
    bool stages2to4;
    bool worldMap;
    int selectorItems;
  } cases[] = {{StageType::OneStage, false, false, 1},
               {StageType::FourStage, true, false, 4},
               {StageType::MapStage, true, true, 4}};
  for (const Case& c : cases) {
    MainWindow& w = Window();
    // A cell of stage 3 is set before New, so the later zero check shows that the new document
    // does not keep the old grids.
    w.document().stages[2].at(1, 1) = 9;
    NewDocument(c.type);
    StageDocument& doc = w.document();
    EXPECT_TRUE(doc.loaded);
    EXPECT_EQ(doc.stageType, c.type);
    EXPECT_EQ(doc.documentName, kUntitled);
    EXPECT_EQ(doc.stages[2].at(1, 1), 0);
    EXPECT_EQ(doc.Int(P::door_score), 800); // the defaults of a new document
    EXPECT_EQ(doc.StageBackground(0), (Rgb{0, 255, 255}));
    EXPECT_EQ(doc.Text(P::filename_pattern), "pattern.gif");
    EXPECT_EQ(doc.headerLines.empty(), false); // from the shipped header file
    // The pattern chooser was pointed at the html folder in the home folder.
    EXPECT_EQ(files.patternFolders.back(), home.dir() + "html/");
    EXPECT_TRUE(w.commands().action(Command::SelectStage1)->isEnabled());
    // Stage commands 2 to 4 are enabled only for the four-stage and map types, and world-map
    // editing only for the map type.
    EXPECT_EQ(w.commands().action(Command::SelectStage4)->isEnabled(), c.stages2to4);
    EXPECT_EQ(w.commands().action(Command::EditWorldMap)->isEnabled(), c.worldMap);
    EXPECT_EQ(w.stageSelector().count(), c.selectorItems);
    EXPECT_EQ(w.stageSelector().currentIndex(), 0);
    EXPECT_EQ(w.windowTitle().toStdString(), "Zarno Tool++ - 無題");
  }
}

// Open a project, draw, choose New, keep the drawing unsaved and cancel the
// pattern chooser: the open document is exactly as it was, and Ctrl+S then
// writes it, not an empty new document over the project.
TEST_F(StageCommandsTest, CancellingNewLeavesTheOpenDocumentAsItWas) {
  MainWindow& w = Window();
  NewDocument(StageType::FourStage);
  StageDocument& doc = w.document();
  doc.stages[1].at(10, 5) = 27;
  doc.SetInt(P::time_max, 77);
  doc.bookmarks = {"b,1,1,0"};
  // Saving and opening game.zpp gives the document a real name, so the title and the save question
  // name that file.
  files.saves.push_back(FileChoice{home.file("game.zpp"), 0});
  w.commands().action(Command::Save)->trigger();
  files.opens.push_back(FileChoice{home.file("game.zpp"), 0});
  w.commands().action(Command::Open)->trigger();

  // Draws tile 27 at column 12, row 4 through the map view, which marks the document modified. The
  // autosave tick then writes recovery-<pid>.zpp.
  w.mapPage().view().PenSetCell(27, 12, 4);
  w.autosave().Tick();
  w.autosave().Settle();
  const std::string recovery = "recovery/recovery-" + std::to_string(::getpid()) + ".zpp";
  ASSERT_TRUE(home.Exists(recovery));
  const StageDocument before = doc;
  const std::string title = w.windowTitle().toStdString();
  ASSERT_EQ(title, "Zarno Tool++ - * game.zpp");

  dialogs.answers = {Answer::No};                       // keep the drawing unsaved
  // No pattern is queued, so the chooser returns nothing and New must leave everything unchanged.
  w.commands().action(Command::NewOneStage)->trigger(); // no pattern scripted: the chooser is cancelled
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "「" + home.file("game.zpp") + "」\r\nは変更されています。\r\n保存しますか？");
  // Two folders were recorded: one from the fixture's NewDocument and one from this chooser.
  EXPECT_EQ(files.patternFolders.size(), 2u) << "the chooser was opened";
  // The chooser is offered the open document's filename_pattern.
  EXPECT_EQ(files.preferredPatterns.back(), "pattern.gif");
  EXPECT_EQ(doc.documentName, home.file("game.zpp"));
  EXPECT_EQ(doc.stageType, StageType::FourStage);
  EXPECT_EQ(doc.stages, before.stages);
  EXPECT_EQ(doc.Int(P::time_max), 77);
  EXPECT_EQ(doc.bookmarks, before.bookmarks);
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(w.windowTitle().toStdString(), title);
  // The document is still modified, so the recovery file stays after the autosave settles.
  w.autosave().Settle();
  EXPECT_TRUE(home.Exists(recovery));

  // Save now writes the kept four-stage drawing to game.zpp, as reading it back shows.
  w.commands().action(Command::Save)->trigger(); // Ctrl+S
  StageDocument saved;
  ScriptedDialogs quiet;
  FileContext context{quiet, {}};
  ReadProject(saved, home.file("game.zpp"), context);
  EXPECT_EQ(saved.stageType, StageType::FourStage);
  EXPECT_EQ(saved.stages, before.stages);
  EXPECT_EQ(saved.stages[0].at(12, 4), 27);
}

// The question comes first; a new document is made only once a pattern is
// chosen, and it starts unmodified with its own history.
TEST_F(StageCommandsTest, NewAsksAboutAModifiedDocumentFirst) {
  struct Case {
    Answer answer;
    bool chooserOpened;
    bool saved;
  } cases[] = {{Answer::Cancel, false, false}, {Answer::No, true, false}, {Answer::Yes, true, true}};
  for (const Case& c : cases) {
    MainWindow& w = Window();
    NewDocument(StageType::OneStage);
    w.document().documentName = home.file("work.zpp");
    w.mapPage().view().PenSetCell(27, 2, 2);
    // work.zpp is removed beforehand, so its presence afterwards can only come from the Yes
    // answer.
    std::filesystem::remove(home.file("work.zpp"));
    files.patternFolders.clear();
    dialogs.answers = {c.answer};
    files.patterns.push_back(PatternPath());
    w.commands().action(Command::NewMapStage)->trigger();
    EXPECT_EQ(!files.patternFolders.empty(), c.chooserOpened) << static_cast<int>(c.answer);
    EXPECT_EQ(home.Exists("work.zpp"), c.saved) << static_cast<int>(c.answer);
    StageDocument& doc = w.document();
    if (!c.chooserOpened) {
      EXPECT_EQ(doc.stageType, StageType::OneStage);
      EXPECT_TRUE(doc.modified());
      // The unused queued pattern is cleared so that it does not answer the next case's chooser.
      files.patterns.clear();
      continue;
    }
    EXPECT_EQ(doc.stageType, StageType::MapStage);
    EXPECT_EQ(doc.documentName, kUntitled);
    EXPECT_EQ(doc.GetCell(2, 2), 0);
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(w.windowTitle().toStdString(), "Zarno Tool++ - 無題");
    // The new document has no undo history, so the drawing made before New cannot be undone into
    // it.
    EXPECT_FALSE(w.mapPage().view().editor().history().CanUndo());
  }
}

TEST_F(StageCommandsTest, ConversionKeepsGridsAndMovesOnlyWhatItMust) {
  MainWindow& w = Window();
  NewDocument(StageType::FourStage);
  StageDocument& doc = w.document();
  doc.stages[3].at(7, 7) = 12;
  // Index 2 is stage 3. Converting to the world-map type keeps that stage shown and starts with an
  // empty world grid.
  w.stageCommands().SelectStage(2);
  w.document().SetModified(false);

  w.commands().action(Command::ConvertToMapStage)->trigger(); // to the world-map type
  EXPECT_EQ(doc.stageType, StageType::MapStage);
  EXPECT_EQ(doc.currentStage, 2);
  EXPECT_EQ(doc.world, WorldMapGrid{});
  EXPECT_TRUE(w.commands().action(Command::EditWorldMap)->isEnabled());

  w.stageCommands().SelectStage(3);
  // One-stage documents have only stage 1, so converting from stage 4 moves to stage index 0.
  w.commands().action(Command::ConvertToOneStage)->trigger(); // to one stage: stage 1 shows
  EXPECT_EQ(doc.currentStage, 0);
  EXPECT_TRUE(w.commands().action(Command::SelectStage1)->isChecked());
  EXPECT_EQ(Items(w.stageSelector()), QStringList{"ステージ１"});
  EXPECT_FALSE(w.commands().action(Command::SelectStage2)->isEnabled());

  // Converting back shows the grids of stages 2 to 4 were kept through the one-stage type.
  w.commands().action(Command::ConvertToFourStage)->trigger(); // back: stages 2-4 are still there
  EXPECT_EQ(doc.stages[3].at(7, 7), 12);
  EXPECT_EQ(Items(w.stageSelector()), kFourItems);
}

TEST_F(StageCommandsTest, ConvertingMarksTheDocumentModifiedWhenTheTypeChanges) {
  MainWindow& w = Window();
  NewDocument(StageType::FourStage);
  StageDocument& doc = w.document();
  const struct {
    Command command;
    bool modified;
  } kCases[] = {
      {Command::ConvertToFourStage, false}, // the type it already has
      {Command::ConvertToMapStage, true},
      {Command::ConvertToOneStage, true},
  };
  for (const auto& c : kCases) {
    doc.SetModified(false);
    w.commands().action(c.command)->trigger();
    EXPECT_EQ(doc.modified(), c.modified) << static_cast<int>(c.command);
  }
}

// A conversion is a step of the history: undoing it brings back the type,
// its stage commands and selector, and the stage shown.
TEST_F(StageCommandsTest, AConversionUndoesAndRedoesWithItsCommands) {
  // The undo mode is written before Window(), so the window is built with it.
  config->Write(keys::kUndoMode, 1);
  MainWindow& w = Window();
  NewDocument(StageType::FourStage);
  StageDocument& doc = w.document();
  w.commands().action(Command::SelectStage3)->trigger();
  w.commands().action(Command::ConvertToOneStage)->trigger();
  ASSERT_EQ(doc.currentStage, 0);
  // The Undo action's text names the conversion step.
  EXPECT_EQ(w.commands().action(Command::Undo)->text().toStdString(), "元に戻す(&U) 「ステージタイプの変更」");

  w.commands().action(Command::Undo)->trigger();
  EXPECT_EQ(doc.stageType, StageType::FourStage);
  // Undo restores the unmodified state the new document had, and redo marks it modified again.
  EXPECT_FALSE(doc.modified());
  EXPECT_TRUE(w.commands().action(Command::SelectStage2)->isEnabled());
  EXPECT_EQ(Items(w.stageSelector()), kFourItems);

  w.commands().action(Command::Redo)->trigger();
  EXPECT_EQ(doc.stageType, StageType::OneStage);
  EXPECT_TRUE(doc.modified());
  EXPECT_FALSE(w.commands().action(Command::SelectStage2)->isEnabled());
  EXPECT_EQ(w.stageSelector().count(), 1);
}

TEST_F(StageCommandsTest, AStageShownFromAnywhereIsChosenAndRecoloured) {
  const std::pair<const char*, std::function<void(MainWindow&)>> ways[] = {
      {"the stage selector",
       [](MainWindow& w) {
         w.stageSelector().setCurrentIndex(1);
         // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the
         // signal is emitted by hand.
         emit w.stageSelector().activated(1);
       }},
      {"the stage command", [](MainWindow& w) { w.commands().action(Command::SelectStage2)->trigger(); }},
      {"a bookmark of stage 2",
       [](MainWindow& w) {
         // A bookmark on stage index 1, at cell 0,0.
         w.document().bookmarks = {Bookmark{"two", 0, 0, 1}.ToLine()};
         BookmarkWindow& bookmarks = w.accessories().bookmarks();
         bookmarks.ReloadFromDocument();
         bookmarks.list().setCurrentRow(0);
         bookmarks.GoToSelected();
       }},
  };
  for (const auto& [way, show] : ways) {
    SCOPED_TRACE(way);
    MainWindow& w = Window();
    NewDocument(StageType::FourStage);
    StageDocument& doc = w.document();
    // Stage 2 gets its own background, so the recolouring on the switch can be seen.
    doc.SetStageBackground(1, {10, 20, 30});
    const QImage& raw = w.pattern().raw();
    // A pixel of the raw picture in the transparent colour.
    QPoint transparent(-1, -1);
    // Searches for the first pixel in the transparent colour. The outer condition stops once one
    // is found, and alpha is forced to 0xFF because pixel() returns ARGB.
    for (int y = 0; y < raw.height() && transparent.x() < 0; ++y)
      for (int x = 0; x < raw.width(); ++x)
        if (raw.pixel(x, y) == (w.pattern().transparentColour() | 0xFF000000u)) {
          transparent = {x, y};
          break;
        }
    ASSERT_GE(transparent.x(), 0) << "the shipped pattern has transparent pixels";
    // Before the switch, stage 1 shows with the default background, cyan.
    EXPECT_EQ(QColor(w.pattern().substituted().pixel(transparent)), QColor(0, 255, 255));

    show(w);
    EXPECT_EQ(doc.currentStage, 1);
    EXPECT_TRUE(w.commands().action(Command::SelectStage2)->isChecked());
    EXPECT_EQ(w.stageSelector().currentIndex(), 1);
    // After the switch, transparent pixels take stage 2's background in the substituted picture,
    // while the raw picture keeps its own colours.
    EXPECT_EQ(QColor(w.pattern().substituted().pixel(transparent)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(w.pattern().raw().pixel(transparent)).rgb() | 0xFF000000u,
              w.pattern().transparentColour() | 0xFF000000u); // the raw picture keeps its colours
  }
}

} // namespace
} // namespace zt::test
