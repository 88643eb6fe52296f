// The web commands of the main window against a server on loopback.

#include "app/window/NetCommands.h"
#include "PythonHttpServer.h"
#include "app/window/CommandTable.h"
#include "app/window/MainWindowFixture.h"
#include "app/window/PageControl.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"
#include "net/core/HttpMessages.h"
#include "net/windows/UrlLinkLabel.h"
#include "net/windows/UrlWindow.h"
#include "net/windows/VersionWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>

namespace zt::test {
namespace {

// Converts a label's text so it compares with std::string expectations.
std::string Text(QLabel& label) { return label.text().toStdString(); }

class NetCommandsTest : public MainWindowFixture {
 protected:
  // The site serves a four-stage page with one stage cell set and its title picture beside it, so
  // an import can be checked cell by cell and picture by picture.
  NetCommandsTest() {
    StageDocument page;
    page.ApplyDefaults();
    page.stageType = StageType::FourStage;
    page.SetText(ParamId::filename_title, "net-title.gif");
    page.stages[2].at(7, 3) = 12;
    site.Write("game.htm", JoinLinesCrLf(WriteHtml(page, {})));
    site.Write("net-title.gif", "GIF89a title");
  }
  void Trigger(Command command) { window->commands().action(command)->trigger(); }
  NetCommands& net() { return window->netCommands(); }

  TempDir site;
  // Declared after site, so the server starts on an existing folder and is destroyed before the
  // folder is.
  PythonHttpServer server{site.dir()};
};

TEST_F(NetCommandsTest, TheImportCommandAsksForTheMapTabAndAModifiedDocument) {
  Window();
  NewDocument(StageType::OneStage);
  window->pages().setCurrentIndex(kSettingsPage);
  Trigger(Command::LoadHtmlFromNet);
  EXPECT_EQ(dialogs.notices.back(), "「マップ」タブを選択してから実行してください。");
  EXPECT_FALSE(net().urlWindow().isVisible());

  window->pages().setCurrentIndex(kMapPage);
  window->document().SetModified(true);
  dialogs.answers = {Answer::Cancel};
  Trigger(Command::LoadHtmlFromNet);
  EXPECT_EQ(dialogs.questions.back().text, "「無題」\r\nは変更されています。\r\n保存しますか？");
  EXPECT_FALSE(net().urlWindow().isVisible());
  EXPECT_TRUE(window->document().modified());

  dialogs.answers = {Answer::No};
  Trigger(Command::LoadHtmlFromNet);
  EXPECT_TRUE(net().urlWindow().isVisible());
  EXPECT_EQ(net().urlWindow().edit().text().toStdString(), "http://");
}

TEST_F(NetCommandsTest, OkInTheUrlWindowImportsThePageWithItsPictures) {
  Window();
  NewDocument(StageType::OneStage);
  window->document().SetModified(true);
  dialogs.answers = {Answer::No}; // do not save
  Trigger(Command::LoadHtmlFromNet);
  const QString url = QString::fromStdString(server.url("/game.htm"));
  net().urlWindow().edit().setText(url);
  // OK hides the window, fetches and reads the page, and leaves an untitled, unmodified document.
  // The title picture lands in the home html folder and the page is kept as tmp.$$$.
  QTest::mouseClick(&net().urlWindow().okButton(), Qt::LeftButton);

  EXPECT_FALSE(net().urlWindow().isVisible());
  StageDocument& doc = window->document();
  EXPECT_EQ(doc.stageType, StageType::FourStage);
  EXPECT_EQ(doc.stages[2].at(7, 3), 12);
  EXPECT_EQ(doc.documentName, kUntitled);
  EXPECT_FALSE(doc.modified());
  EXPECT_EQ(home.Read("html/net-title.gif"), "GIF89a title"); // fetched from the page's folder
  EXPECT_TRUE(home.Exists("tmp.$$$"));
  EXPECT_EQ(net().urlWindow().edit().text(), url); // kept for the next use
  // The import's own timeouts are not left on the client afterwards.
  EXPECT_EQ(net().http().connectTimeoutMs(), 120000);
}

// The version check fetches first. While it waits, the hook clicks OK once, and that import is
// refused with the busy notice alone. The document stays untouched while the check itself
// completes.
TEST_F(NetCommandsTest, AnImportAskedForWhileTheVersionCheckWaitsIsRefused) {
  site.Write("version.txt", "The Newest\n2.56\nu\n");
  config->Write(keys::kVersionUrl, server.url("/version.txt"));
  Window();
  NewDocument(StageType::OneStage);
  window->document().SetModified(true);
  net().urlWindow().edit().setText(QString::fromStdString(server.url("/game.htm")));
  bool clicked = false;
  net().http().onBlock = [&](std::size_t) {
    // std::exchange returns the previous flag, so only the first block clicks.
    if (std::exchange(clicked, true)) return;
    QTest::mouseClick(&net().urlWindow().okButton(), Qt::LeftButton);
  };
  Trigger(Command::CheckVersion);
  ASSERT_TRUE(clicked);
  EXPECT_EQ(dialogs.notices, (std::vector<std::string>{kFetchBusyMessage}));
  EXPECT_TRUE(window->document().modified()); // untouched by the refused import
  EXPECT_EQ(window->document().stageType, StageType::OneStage);
  EXPECT_EQ(Text(net().versionWindow().newestLabel()), "2.56"); // the check itself went on
}

TEST_F(NetCommandsTest, AnImportStoppedAtTheErrorQuestionKeepsTheDocumentAndItsMark) {
  site.Write("broken.htm", "no game here");
  Window();
  NewDocument(StageType::OneStage);
  window->document().stages[0].at(1, 1) = 5;
  window->document().SetModified(true);
  dialogs.answers = {Answer::No}; // do not go on after the errors
  // Called directly, so the URL window and the save question are bypassed.
  net().ImportPageFromUrl(server.url("/broken.htm"));
  ASSERT_FALSE(dialogs.questions.empty());
  EXPECT_NE(dialogs.questions.back().text.find("続行しますか"), std::string::npos) << dialogs.questions.back().text;
  const StageDocument& doc = window->document();
  EXPECT_EQ(doc.stageType, StageType::OneStage);
  EXPECT_EQ(doc.stages[0].at(1, 1), 5);
  EXPECT_TRUE(doc.modified()); // closing still offers to save the work
}

TEST_F(NetCommandsTest, AFailedPictureFetchIsShownAndLeavesNoFile) {
  Window();
  // Appends a parameter naming a picture the site lacks, so its fetch gets a 404.
  site.Write("game.htm", site.Read("game.htm") + "<PARAM NAME=\"filename_ending\" VALUE=\"lost.gif\">\r\n");
  net().ImportPageFromUrl(server.url("/game.htm"));
  EXPECT_FALSE(home.Exists("html/lost.gif"));
  ASSERT_FALSE(dialogs.notices.empty());
  EXPECT_NE(dialogs.notices.back().find("lost.gif"), std::string::npos) << dialogs.notices.back();
  EXPECT_NE(dialogs.notices.back().find("404"), std::string::npos) << dialogs.notices.back();
}

TEST_F(NetCommandsTest, TheVersionCheckFillsTheVersionWindow) {
  // The version file gives the newest version, the download link, a version note, and Info
  // name/value pairs up to End. The Info block after End must not appear in the table.
  site.Write("version.txt", "The Newest\r\n2.60\r\nhttp://127.0.0.1/dl.zip\r\nVersion Info\r\n2.60\r\n" + Sjis("速く") +
                                "\r\nInfo\r\nfirst\r\n1\r\nsecond\r\n2\r\nEnd\r\nInfo\r\nlate\r\nx\r\n");
  config->Write(keys::kVersionUrl, server.url("/version.txt"));
  Window();
  Trigger(Command::CheckVersion);
  VersionWindow& version = net().versionWindow();
  EXPECT_TRUE(version.isVisible());
  EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"最新バージョンが出ています。"}));
  EXPECT_EQ(Text(version.newestLabel()), "2.60");
  EXPECT_EQ(Text(version.noteLabel()), "- ver.2.60 : 速く");
  QTableWidget& table = version.table();
  ASSERT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.item(0, 0)->text().toStdString(), "second"); // the last pair on top
  EXPECT_EQ(table.item(1, 1)->text().toStdString(), "1");
  // The table is to be read: a key typed into a cell changes nothing.
  table.setCurrentCell(0, 1);
  table.setFocus();
  QTest::keyClicks(&table, "x");
  QTest::keyClick(&table, Qt::Key_Return);
  EXPECT_EQ(table.item(0, 1)->text().toStdString(), "2");
  // Clicking the link hands its target to desktop exactly once.
  QTest::mouseClick(&version.downloadLink(), Qt::LeftButton);
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0].toString().toStdString(), "http://127.0.0.1/dl.zip");

  // The program's own version is no news.
  site.Write("version.txt", "The Newest\n2.56\nu\n");
  dialogs.notices.clear();
  Trigger(Command::CheckVersion);
  EXPECT_TRUE(dialogs.notices.empty());
  // Without Info pairs the table keeps a single row with no item in it.
  EXPECT_EQ(table.rowCount(), 1);
  EXPECT_EQ(table.item(0, 0), nullptr);

  // A failed check says why and opens no window; the window keeps the last check.
  version.hide();
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  // A closed port refuses the connection, and the notice carries error code 111 with the
  // connecting text.
  config->Write(keys::kVersionUrl, "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/v.txt");
  closed.close();
  Trigger(Command::CheckVersion);
  EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"エラーコード : 111\r\nサーバーに接続できませんでした。"}));
  EXPECT_FALSE(version.isVisible());
  // The window still shows the last successful check.
  EXPECT_EQ(Text(version.newestLabel()), "2.56");
  EXPECT_EQ(version.downloadLink().target(), "u");
}

} // namespace
} // namespace zt::test
