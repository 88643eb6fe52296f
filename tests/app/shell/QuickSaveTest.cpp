/*
 * Tests the quick save commands and their project browser end to end through the main window of
 * MainWindowFixture, which supplies the window, a temporary home and recorded dialogs. Saving goes
 * through the text input dialog and writes under the home's "data/" folder. Opening goes through
 * the browser, which lists that folder and shows a kind for the clicked entry. The tests check the
 * files on disk, the document, the questions and notices recorded by the fixture, and whether the
 * browser stays visible.
 */
#include "app/window/MainWindowFixture.h"

#include "TextInputAnswer.h"
#include "app/config/RecentFiles.h"
#include "app/shell/ProjectBrowser.h"
#include "app/window/CommandTable.h"
#include "app/window/QuickSaveCommands.h"
#include "app/window/StatusLine.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace zt::test {
namespace {

class QuickSaveTest : public MainWindowFixture {
 protected:
  // Each test starts from a fresh untitled four-stage document in a newly built window.
  QuickSaveTest() {
    Window();
    NewDocument(StageType::FourStage);
  }

  std::string Saved(const std::string& name) const { return home.dir() + "data/" + name; }
  ProjectBrowser& Browser() { return window->quickSave().browser(); }

  // The answer must be queued before the trigger: the dialog opens modally inside trigger(), and
  // the zero-delay timer only fires in that dialog's event loop. nullopt cancels the dialog and
  // any other text, even an empty one, is accepted.
  void QuickSave(std::optional<QString> name) {
    AnswerTextInput(window->textInput(), std::move(name));
    window->commands().action(Command::QuickSave)->trigger();
  }
  void OpenBrowser() { window->commands().action(Command::OpenQuickSave)->trigger(); }
  QStringList Listed() {
    QStringList names;
    for (int row = 0; row < Browser().list().count(); ++row) names << Browser().list().item(row)->text();
    return names;
  }
  // Clicks the entry shown as `name` and gives the kind then shown.
  std::string KindOf(const QString& name) {
    // The name is matched exactly as it is listed, without the extension, for example "UPPER" for
    // UPPER.ZPP. Making it current and emitting itemClicked copies what a mouse click does, so the
    // label read afterwards is the kind that the click produced.
    const auto found = Browser().list().findItems(name, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << name.toStdString();
    if (found.size() != 1) return {};
    Browser().list().setCurrentItem(found[0]);
    emit Browser().list().itemClicked(found[0]);
    return Browser().kindLabel().text().toStdString();
  }
  std::string Status() const { return window->findChild<StatusLine*>()->fullText().toStdString(); }
};

TEST_F(QuickSaveTest, SavesACopyLeavingNameTitleAndModifiedAlone) {
  StageDocument& doc = window->document();
  doc.stages[2].at(7, 7) = 12;
  doc.SetModified(true);
  const QString title = window->windowTitle();

  // A quick save writes a copy: the document keeps its name, its modified flag and its title, yet
  // the saved path still goes to the top of the recent files.
  QuickSave("first"); // the data folder does not exist yet on a fresh install
  ASSERT_TRUE(home.Exists("data/first.zpp"));
  EXPECT_EQ(doc.documentName, kUntitled);
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(Status(), "保存しました - " + Saved("first.zpp"));
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(window->recentFiles().entries()[0], Saved("first.zpp"));

  StageDocument copy;
  FileContext context = window->MakeFileContext();
  ReadProject(copy, Saved("first.zpp"), context);
  EXPECT_EQ(copy.stages[2].at(7, 7), 12);
}

TEST_F(QuickSaveTest, TheEmptyNameAndCancel) {
  // An empty name is still saved, as the file ".zpp". Cancelling writes nothing and asks no
  // question.
  QuickSave(QString());
  EXPECT_TRUE(home.Exists("data/.zpp"));
  QuickSave(std::nullopt);
  EXPECT_FALSE(home.Exists("data/x.zpp"));
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(QuickSaveTest, ReplacingAFileIsAskedAndNoKeepsIt) {
  std::filesystem::create_directories(home.dir() + "data");
  home.Write("data/old.zpp", "old content");
  // Answer No leaves the old bytes in place. After Yes the file starts with a project header, so
  // its first 12 characters are "#File Versio".
  dialogs.answers = {Answer::No};
  QuickSave("old");
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].title, "確認");
  EXPECT_EQ(dialogs.questions[0].text, "上書きします。よろしいですか？\n\n- " + Saved("old.zpp"));
  EXPECT_EQ(dialogs.questions[0].buttons, Buttons::YesNo);
  EXPECT_EQ(dialogs.questions[0].icon, Icon::None);
  EXPECT_EQ(home.Read("data/old.zpp"), "old content");

  dialogs.answers = {Answer::Yes};
  QuickSave("old");
  EXPECT_EQ(home.Read("data/old.zpp").substr(0, 12), "#File Versio");
}

TEST_F(QuickSaveTest, TheBrowserListsTheFolderWithTheKindOfTheClickedEntry) {
  // A folder whose name ends in ".zpp" is listed too, as "folder". "skipped.Zpp" is left out
  // because its extension is neither all lower case nor all upper case.
  std::filesystem::create_directories(home.dir() + "data/folder.zpp");
  const std::pair<const char*, std::vector<std::string>> projects[] = {
      {"one.zpp", {"#File Version", "3", "#1ステージ", "0"}},
      {"four.zpp", {"#File Version", "3", "#4ステージ", "1"}},
      {"map.zpp", {"#File Version", "3", "#地図版", "2"}},
      {"three.zpp", {"#File Version", "3", "#1ステージ"}},
      {"type3.zpp", {"#File Version", "3", "#1ステージ", "3"}},
      {"skipped.Zpp", {"#File Version", "3", "#1ステージ", "0"}},
  };
  for (const auto& [name, lines] : projects) WriteTextLines(Saved(name), lines);

  OpenBrowser();
  EXPECT_TRUE(Browser().isVisible());
  // The list is sorted, and its first row is selected without a kind: the label stays empty until
  // a click.
  EXPECT_EQ(Listed(), (QStringList{"folder", "four", "map", "one", "three", "type3"}));
  EXPECT_EQ(Browser().list().currentRow(), 0);
  EXPECT_TRUE(Browser().kindLabel().text().isEmpty());

  const std::pair<const char*, const char*> kinds[] = {{"one", "1ステージ版"},
                                                       {"four", "4ステージ版"},
                                                       {"map", "地図版"},
                                                       {"three", "暗号化されています。"},
                                                       {"type3", "暗号化されています。"}};
  for (const auto& [name, kind] : kinds) EXPECT_EQ(KindOf(name), kind) << name;
  EXPECT_TRUE(dialogs.notices.empty());
  // The folder entry cannot be read as a file: the error is shown, no kind.
  Browser().ShowKind(QString());
  EXPECT_EQ(KindOf("folder"), "");
  EXPECT_EQ(dialogs.notices.size(), 1u);

  // Filled anew each time: a removed file is gone, the kind cleared.
  std::filesystem::remove(Saved("map.zpp"));
  // Opening the browser again lists the folder anew and clears the kind.
  OpenBrowser();
  EXPECT_FALSE(Listed().contains("map"));
  EXPECT_TRUE(Browser().kindLabel().text().isEmpty());

  // The arrow keys move the selection and its kind follows, as for a click.
  QTest::keyClick(&Browser().list(), Qt::Key_Down);
  // Down moves from row 0 ("folder") to "four", and the label follows as it would after a click.
  EXPECT_EQ(Browser().list().currentItem()->text().toStdString(), "four");
  EXPECT_EQ(Browser().kindLabel().text().toStdString(), "4ステージ版");
}

TEST_F(QuickSaveTest, AMissingFolderGivesAnEmptyListAndOpenDoesNothing) {
  OpenBrowser();
  EXPECT_EQ(Browser().list().count(), 0);
  // With nothing selected, Open raises no notice and leaves the browser visible. Only Cancel hides
  // it.
  Browser().openButton().click();
  EXPECT_TRUE(Browser().isVisible());
  EXPECT_TRUE(dialogs.notices.empty());
  Browser().cancelButton().click();
  EXPECT_FALSE(Browser().isVisible());
}

TEST_F(QuickSaveTest, OpeningDiscardsChangesWithoutAQuestionAndHidesTheBrowser) {
  StageDocument& doc = window->document();
  doc.stages[0].at(1, 1) = 9;
  QuickSave("kept");
  doc.stages[0].at(1, 1) = 0;
  doc.SetModified(true);

  OpenBrowser();
  // "kept" is the only entry, so Open loads it from row 0. No question is asked even though the
  // document was modified, the saved cell value 9 comes back, and the document takes the file's
  // path as its name.
  Browser().openButton().click();
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(doc.stages[0].at(1, 1), 9);
  EXPECT_EQ(doc.documentName, Saved("kept.zpp"));
  EXPECT_FALSE(Browser().isVisible());
}

TEST_F(QuickSaveTest, AnUpperCaseEntryIsOpenedByTheNameItWasFoundWith) {
  window->document().stages[0].at(4, 4) = 3;
  QuickSave("upper");
  // After the rename only UPPER.ZPP exists. The test opens it by that exact name and checks that
  // the document is named with it too.
  std::filesystem::rename(Saved("upper.zpp"), Saved("UPPER.ZPP"));
  window->document().stages[0].at(4, 4) = 0;

  OpenBrowser();
  ASSERT_EQ(Listed(), QStringList{"UPPER"});
  EXPECT_EQ(KindOf("UPPER"), "4ステージ版");
  Browser().openButton().click();
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_EQ(window->document().stages[0].at(4, 4), 3);
  EXPECT_EQ(window->document().documentName, Saved("UPPER.ZPP"));
}

TEST_F(QuickSaveTest, AReadErrorKeepsTheBrowserOpen) {
  std::filesystem::create_directories(home.dir() + "data");
  // The fifth line is not hexadecimal, so reading fails: one notice appears and the browser stays
  // open.
  WriteTextLines(Saved("broken.zpp"), {"#File Version", "3", "#1ステージ", "0", "not hexadecimal"});
  OpenBrowser();
  Browser().openButton().click();
  EXPECT_EQ(dialogs.notices.size(), 1u);
  EXPECT_TRUE(Browser().isVisible());
}

TEST_F(QuickSaveTest, AWrongPasswordHidesTheBrowser) {
  std::filesystem::create_directories(home.dir() + "data");
  FileContext context = window->MakeFileContext();
  ProjectWriteOptions options;
  options.encrypt = true;
  options.password = "right";
  // The project is written encrypted, so the browser shows the encrypted label. A wrong password
  // gives one notice and, unlike a read error, hides the browser.
  ASSERT_TRUE(WriteProject(window->document(), Saved("locked.zpp"), options, context));

  OpenBrowser();
  EXPECT_EQ(KindOf("locked"), "暗号化されています。");
  dialogs.passwords = {std::string("wrong")};
  Browser().openButton().click();
  EXPECT_EQ(dialogs.notices, std::vector<std::string>{"パスワードが違います"});
  EXPECT_FALSE(Browser().isVisible());
}

} // namespace
} // namespace zt::test
