/*
 * Tests the Help menu, the links menu built from link.txt, the related files panel and
 * QtDesktopServices, which opens a target by running an external opener. MainWindowFixture
 * supplies a scripted desktop that records each opened URL, and a dialogs stub that collects
 * notices. Each test prepares files in the home folder before Window() builds the window. Failures
 * are reported in the OpenFailureMessage form. When the desktop fails, the manual falls back to a
 * ScriptedBrowser window. The last group checks the reasons given for the opener's exit codes and
 * the panel's mouse handling on its own.
 */
#include "app/window/MainWindowFixture.h"

#include "app/shell/DesktopServices.h"
#include "app/shell/QtDesktopServices.h"
#include "app/shell/core/OpenFailure.h"
#include "app/testplay/EventWait.h"
#include "app/testplay/ScriptedBrowser.h"
#include "app/window/CommandTable.h"
#include "app/window/HelpCommands.h"
#include "app/window/RelatedFilesPanel.h"
#include "document/Cp932Codec.h"
#include "formats/TextFile.h"
#include "support/ScriptedDesktop.h"
#include "support/TempDir.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <optional>

namespace zt::test {
namespace {

class HelpCommandsTest : public MainWindowFixture {
 protected:
  QUrl Local(const std::string& name) const { return QUrl::fromLocalFile(QString::fromStdString(home.file(name))); }
  void Trigger(Command command) { window->commands().action(command)->trigger(); }
  // Help and SearchHelp look for these files before opening them; the missing-manual test leaves
  // them out.
  void ShipManual() const {
    std::filesystem::create_directories(home.dir() + "help");
    home.Write("help/index.htm", "<html></html>");
    home.Write("help/keywords.htm", "<html></html>");
  }
};

TEST_F(HelpCommandsTest, TheHelpMenuOpensTheManualItsIndexTheSupportPageAndTheReadme) {
  ShipManual();
  Window();
  // support.htm and readme.txt are never written, since only the manual's files are checked before
  // opening.
  const std::pair<Command, QUrl> cases[] = {
      {Command::Help, Local("help/index.htm")},
      {Command::SearchHelp, Local("help/keywords.htm")},
      {Command::OpenSupportPage, Local("help/support.htm")}, // the default support address
      {Command::OpenReadme, Local("readme.txt")},
  };
  for (const auto& [command, url] : cases) {
    // Cleared per command so that each trigger must open exactly one URL.
    desktop.opened.clear();
    Trigger(command);
    EXPECT_EQ(desktop.opened, std::vector<QUrl>{url}) << url.toString().toStdString();
  }
  EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(HelpCommandsTest, TheSupportAddressComesFromTheConfiguration) {
  // A configured address replaces the default local page and is opened as given.
  config->Write(keys::kSupportUrl, "https://support.example/zarno/");
  Window();
  Trigger(Command::OpenSupportPage);
  EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl("https://support.example/zarno/")});
}

TEST_F(HelpCommandsTest, AMissingManualIsReported) {
  Window();
  Trigger(Command::Help);
  Trigger(Command::SearchHelp);
  // Without the help folder nothing is opened, and each command reports the full path it looked
  // for.
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(dialogs.notices,
            (std::vector<std::string>{"ヘルプファイルが見つかりません: " + home.file("help/index.htm"),
                                      "ヘルプファイルが見つかりません: " + home.file("help/keywords.htm")}));
}

TEST_F(HelpCommandsTest, LinksOpenTheirTargetsAddressesAsTheyAreAndPathsInTheProgramFolder) {
  // Captions and targets alternate, so the last caption, which has no target, makes no item; three
  // items remain.
  WriteTextLines(home.file("link.txt"), {Sjis("サイト"), "https://a.example/x?y=1", Sjis("手引き"), "help/index.htm",
                                         "Absolute", "/srv/page.htm", "Lonely caption"});
  Window();
  const QList<QAction*> items = window->commands().linksMenu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), QString::fromUtf8("サイト"));
  EXPECT_EQ(items[1]->text(), QString::fromUtf8("手引き"));
  for (QAction* item : items) item->trigger();
  // Addresses with a scheme are used as they are, relative paths resolve in the home folder, and
  // absolute paths become local file URLs.
  EXPECT_EQ(desktop.opened, (std::vector<QUrl>{QUrl("https://a.example/x?y=1"), Local("help/index.htm"),
                                               QUrl::fromLocalFile("/srv/page.htm")}));
}

TEST_F(HelpCommandsTest, TheShippedLinksFileListsTheManualAndThePageFolder) {
  std::filesystem::copy_file(std::string(ZT_RUNTIME_DIR) + "/link.txt", home.file("link.txt"));
  Window();
  for (QAction* item : window->commands().linksMenu()->actions()) {
    item->trigger();
    EXPECT_FALSE(item->text().isEmpty());
  }
  EXPECT_NE(std::find(desktop.opened.begin(), desktop.opened.end(), Local("help/index.htm")), desktop.opened.end());
  EXPECT_NE(std::find(desktop.opened.begin(), desktop.opened.end(), Local("html")), desktop.opened.end());
  // Each local target, taken relative to the home folder, must exist under ZT_RUNTIME_DIR, so the
  // shipped links name shipped files.
  for (const QUrl& url : desktop.opened) {
    ASSERT_TRUE(url.isLocalFile());
    EXPECT_TRUE(std::filesystem::exists(std::string(ZT_RUNTIME_DIR) + "/" +
                                        url.toLocalFile().mid(QString::fromStdString(home.dir()).size()).toStdString()))
        << url.toString().toStdString();
  }
}

// The desktop cannot show the manual (its browser refuses to run, say): it
// shows in the editor's own Chromium window, a second page in the same one.
TEST_F(HelpCommandsTest, TheManualShowsInItsOwnWindowWhenTheDesktopCannotShowIt) {
  ShipManual();
  Window();
  ScriptedBrowser browser;
  window->helpCommands().manualWindow().UseBrowser(browser);
  desktop.failWith = "ブラウザが起動できません";
  Trigger(Command::Help);
  Trigger(Command::SearchHelp);
  // With every desktop open failing, the first manual page opens the browser window and the second
  // navigates the same one.
  EXPECT_EQ(browser.calls, (std::vector<std::string>{"open " + home.file("help/index.htm"),
                                                     "navigate " + home.file("help/keywords.htm")}));
  EXPECT_TRUE(dialogs.notices.empty());

  // That window closed and no browser at all: the failure is told in full.
  browser.Close(window->helpCommands().manualWindow());
  browser.refuseWith = "ブラウザが見つかりません";
  Trigger(Command::Help);
  ASSERT_EQ(dialogs.notices.size(), 1u);
  // The notice joins the target, the desktop's reason and the browser's reason with CRLF.
  EXPECT_EQ(dialogs.notices[0], "開けませんでした: " + home.file("help/index.htm") +
                                    "\r\nブラウザが起動できません\r\nブラウザが見つかりません");
}

// Links, the readme, the support page and the related files that cannot be
// opened are told with what and why.
TEST_F(HelpCommandsTest, AFailureToOpenIsToldWithTheTargetAndTheReason) {
  WriteTextLines(home.file("link.txt"), {"Site", "https://a.example/"});
  Window();
  // The new document gives the related files panel home's html folder, which opens when no file is
  // chosen.
  NewDocument(StageType::OneStage);
  desktop.failWith = "理由";
  window->commands().linksMenu()->actions().at(0)->trigger();
  Trigger(Command::OpenReadme);
  window->relatedFiles().OpenChosenFile();
  // Each notice names the target, a URL or a local path, then the reason after CRLF.
  EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"開けませんでした: https://a.example/\r\n理由",
                                                       "開けませんでした: " + home.file("readme.txt") + "\r\n理由",
                                                       "開けませんでした: " + home.dir() + "html\r\n理由"}));
}

// The desktop's opener stands in as a script: its exit code says whether an
// application took the target.
TEST(QtDesktopServicesTest, TheOpenersExitCodeTellsAFailure) {
  TempDir programs;
  const struct {
    const char* script; // empty: no such program
    std::optional<std::string> reason;
  } cases[] = {
      {"#!/bin/sh\n[ \"$1\" = /srv/page.htm ] && exit 0\nexit 9\n", std::nullopt},
      {"#!/bin/sh\nexit 4\n", OpenerFailureReason(4)},
      {"#!/bin/sh\nexit 2\n", std::string("ファイルまたはフォルダが存在しません。")},
      {"", std::string(kOpenerNotStarted)},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string opener = programs.file("opener" + std::to_string(n++));
    if (*c.script) {
      // Write takes a path relative to the TempDir, hence the stripped dir() prefix.
      programs.Write(opener.substr(programs.dir().size()), c.script);
      // owner_all makes the script executable.
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    QtDesktopServices desktop(QString::fromStdString(opener));
    std::optional<std::string> reason;
    desktop.Open(QUrl::fromLocalFile("/srv/page.htm"), [&](const std::string& why) { reason = why; });
    // Waits until a reason arrives or no opener process is still running.
    ASSERT_TRUE(WaitUntil([&] { return reason || desktop.running() == 0; })) << c.script;
    // A reason may come after the process ends, so a failing case waits up to 30 seconds for it
    // and a succeeding case does not wait.
    WaitUntil([&] { return reason.has_value(); }, c.reason ? 30000 : 0);
    EXPECT_EQ(reason, c.reason) << c.script;
  }
}

TEST(OpenFailure, ReasonsForTheOpenersExitCodes) {
  EXPECT_EQ(OpenerFailureReason(3), "開くために必要なプログラムが見つかりません。");
  EXPECT_EQ(OpenerFailureReason(4), "開くためのプログラム（ブラウザなど）が起動できないか、途中で終了しました。");
  // Codes without a text of their own are written out with the number.
  EXPECT_EQ(OpenerFailureReason(-1), "開くためのプログラムが終了コード -1 で終わりました。");
  EXPECT_EQ(OpenFailureMessage("/a/b.htm", "理由"), "開けませんでした: /a/b.htm\r\n理由");
}

// The panel on its own, clicked as a user clicks: a press and release, and
// for a double click a second press that arrives as a double click.
class RelatedFilesTest : public ::testing::Test {
 protected:
  // Opening forwards to the scripted desktop, which records the URL. missing.gif is listed though
  // never written, and the folder given second is opened when no entry applies.
  RelatedFilesTest() : panel([this](const QUrl& target) { desktop.Open(target, nullptr); }, nullptr) {
    std::filesystem::create_directories(folder.file("html"));
    folder.Write("html/title.gif", "GIF89a");
    panel.SetFiles({folder.file("html/title.gif"), folder.file("html/missing.gif")}, folder.dir() + "html/");
    panel.resize(200, 300);
    // Sized and shown so that entry rectangles and the empty area below them have real coordinates
    // to click.
    panel.show();
  }
  QWidget* viewport() { return panel.list().viewport(); }
  QPoint Entry(int row) { return panel.list().visualItemRect(panel.list().item(row)).center(); }
  // Five pixels above the viewport's bottom, which the first test checks lies below both entries.
  QPoint BelowTheEntries() { return {10, viewport()->height() - 5}; }
  void Click(QPoint at) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, at); }
  void DoubleClick(QPoint at) {
    // The plain click supplies the first press and release before the double-click event, the
    // sequence a user's mouse produces.
    Click(at);
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at);
  }
  QUrl Local(const std::string& name) const { return QUrl::fromLocalFile(QString::fromStdString(folder.file(name))); }

  TempDir folder;
  ScriptedDesktop desktop;
  RelatedFilesPanel panel;
};

TEST_F(RelatedFilesTest, ADoubleClickOpensTheFileUnderItOrElseTheFolder) {
  ASSERT_LT(Entry(1).y(), BelowTheEntries().y());
  DoubleClick(Entry(0));
  DoubleClick(Entry(1)); // a missing file is still asked for: the desktop reports it
  // A click on the empty part of the list leaves nothing selected.
  DoubleClick(BelowTheEntries());
  EXPECT_EQ(desktop.opened, (std::vector<QUrl>{Local("html/title.gif"), Local("html/missing.gif"), Local("html")}));
}

TEST_F(RelatedFilesTest, WithNothingEverSelectedADoubleClickOpensTheFolder) {
  // A lone double-click event with no earlier selection still opens the folder.
  QTest::mouseDClick(viewport(), Qt::LeftButton, {}, BelowTheEntries());
  EXPECT_EQ(desktop.opened, std::vector<QUrl>{Local("html")});
}

TEST_F(RelatedFilesTest, ExistingFilesHaveAnIconMissingOnesNone) {
  EXPECT_FALSE(panel.list().item(0)->icon().isNull());
  // Only an existing file gets an icon; the missing entry still shows its file name.
  EXPECT_TRUE(panel.list().item(1)->icon().isNull());
  EXPECT_EQ(panel.list().item(1)->text(), "missing.gif");
}

} // namespace
} // namespace zt::test
