#include "app/window/MainWindowFixture.h"

#include "app/shell/DesktopServices.h"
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

namespace zt::test {
namespace {

class HelpCommandsTest : public MainWindowFixture {
 protected:
  QUrl Local(const std::string& name) const { return QUrl::fromLocalFile(QString::fromStdString(home.file(name))); }
  void Trigger(Command command) { window->commands().action(command)->trigger(); }
  void ShipManual() const {
    std::filesystem::create_directories(home.dir() + "help");
    home.Write("help/index.htm", "<html></html>");
    home.Write("help/keywords.htm", "<html></html>");
  }
};

TEST_F(HelpCommandsTest, TheHelpMenuOpensTheManualItsIndexTheSupportPageAndTheReadme) {
  ShipManual();
  Window();
  const std::pair<Command, QUrl> cases[] = {
      {Command::Help2, Local("help/index.htm")},
      {Command::SearchforHelpOn1, Local("help/keywords.htm")},
      {Command::N20, Local("help/support.htm")}, // the default support address
      {Command::ReadmetxtR1, Local("readme.txt")},
  };
  for (const auto& [command, url] : cases) {
    desktop.opened.clear();
    Trigger(command);
    EXPECT_EQ(desktop.opened, std::vector<QUrl>{url}) << url.toString().toStdString();
  }
  EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(HelpCommandsTest, TheSupportAddressComesFromTheConfiguration) {
  config->Write(keys::kSupportUrl, "https://support.example/zarno/");
  Window();
  Trigger(Command::N20);
  EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl("https://support.example/zarno/")});
}

TEST_F(HelpCommandsTest, AMissingManualIsReported) {
  Window();
  Trigger(Command::Help2);
  Trigger(Command::SearchforHelpOn1);
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"ヘルプファイルが見つかりません: " + home.file("help/index.htm"),
                                                       "ヘルプファイルが見つかりません: " + home.file("help/keywords.htm")}));
}

TEST_F(HelpCommandsTest, LinksOpenTheirTargetsAddressesAsTheyAreAndPathsInTheProgramFolder) {
  WriteTextLines(home.file("link.txt"), {Sjis("サイト"), "https://a.example/x?y=1", Sjis("手引き"), "help/index.htm",
                                         "Absolute", "/srv/page.htm", "Lonely caption"});
  Window();
  const QList<QAction*> items = window->commands().linksMenu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), QString::fromUtf8("サイト"));
  EXPECT_EQ(items[1]->text(), QString::fromUtf8("手引き"));
  for (QAction* item : items) item->trigger();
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
  for (const QUrl& url : desktop.opened) {
    ASSERT_TRUE(url.isLocalFile());
    EXPECT_TRUE(std::filesystem::exists(std::string(ZT_RUNTIME_DIR) + "/" +
                                        url.toLocalFile().mid(QString::fromStdString(home.dir()).size()).toStdString()))
        << url.toString().toStdString();
  }
}

// The panel on its own, clicked as a user clicks: a press and release, and
// for a double click a second press that arrives as a double click.
class RelatedFilesTest : public ::testing::Test {
 protected:
  RelatedFilesTest() : panel(desktop, nullptr) {
    std::filesystem::create_directories(folder.file("html"));
    folder.Write("html/title.gif", "GIF89a");
    panel.SetFiles({folder.file("html/title.gif"), folder.file("html/missing.gif")}, folder.dir() + "html/");
    panel.resize(200, 300);
    panel.show();
  }
  QWidget* viewport() { return panel.list().viewport(); }
  QPoint Entry(int row) { return panel.list().visualItemRect(panel.list().item(row)).center(); }
  QPoint BelowTheEntries() { return {10, viewport()->height() - 5}; }
  void Click(QPoint at) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, at); }
  void DoubleClick(QPoint at) {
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
  QTest::mouseDClick(viewport(), Qt::LeftButton, {}, BelowTheEntries());
  EXPECT_EQ(desktop.opened, std::vector<QUrl>{Local("html")});
}

TEST_F(RelatedFilesTest, ExistingFilesHaveAnIconMissingOnesNone) {
  EXPECT_FALSE(panel.list().item(0)->icon().isNull());
  EXPECT_TRUE(panel.list().item(1)->icon().isNull());
  EXPECT_EQ(panel.list().item(1)->text(), "missing.gif");
}

} // namespace
} // namespace zt::test
