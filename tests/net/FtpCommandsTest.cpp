// The FTP settings window and the FTP window of the main window, against
// FTP servers on loopback.

#include "FtpServerProcess.h"
#include "TestCertificate.h"
#include "app/ftp/FtpSettingsWindow.h"
#include "app/ftp/FtpWindow.h"
#include "app/shell/TextInputAnswer.h"
#include "app/window/CommandTable.h"
#include "app/window/MainWindowFixture.h"
#include "formats/HtmlWriter.h"
#include "net/core/FtpError.h"
#include "net/core/FtpProgressText.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace zt::test {
namespace {

// Looks up a named descendant of type Widget and throws with the name when there is none, so a
// missing or renamed widget fails the test with a message instead of a null dereference.
template <typename Widget>
Widget& Child(QObject& parent, const char* name) {
  auto* child = parent.findChild<Widget*>(name);
  if (!child) throw std::runtime_error(std::string("no child ") + name);
  return *child;
}

// Builds on the main-window fixture. `root` is the FTP server's file tree and `keys` holds
// certificate and key files. The server, certificate and trust objects stay null until a test
// calls StartServer.
class FtpCommandsTest : public MainWindowFixture {
 protected:
  // Every test starts with a remote /www holding the empty folder keep and the three-byte file
  // old.txt, which the listing checks expect as its first two rows.
  FtpCommandsTest() {
    std::filesystem::create_directories(root.file("www/keep"));
    root.Write("www/old.txt", "old");
  }

  // Starts the loopback server over `root` with user zt and password secret, then writes matching
  // connection settings into the config so the window's later connect reaches this server. It must
  // run before the FTP window opens. With tls, a fresh server certificate is made and trusted, and
  // the server gets the certificate and key paths as extra arguments.
  void StartServer(bool tls) {
    QStringList arguments = {QString::fromStdString(root.dir()), "zt", "secret"};
    if (tls) {
      certificate = std::make_unique<TestCertificate>(keys, "server");
      trust = std::make_unique<TrustedCertificates>(certificate->certificateFile);
      arguments << QString::fromStdString(certificate->certificateFile)
                << QString::fromStdString(keys.file("server.key"));
    }
    server = std::make_unique<FtpServerProcess>("pyftpd_server.py", arguments);
    config->Write(keys::kFtpServer, "127.0.0.1");
    // The port is the one the server announced, so tests never depend on a fixed port.
    config->Write(keys::kFtpPort, server->port());
    config->Write(keys::kFtpUser, "zt");
    config->Write(keys::kFtpPassword, "secret");
    // Starting in /www makes the FTP window open on the folder the constructor prepared.
    config->Write(keys::kFtpCurrent, "/www");
    config->Write(keys::kFtpTls, tls);
  }

  // Fires the main window's action for the command, as a menu click would.
  void Trigger(Command command) { window->commands().action(command)->trigger(); }
  // These dereference findChild's result directly, so they are only valid once a command has
  // created the window.
  FtpWindow& Ftp() { return *window->findChild<FtpWindow*>(); }
  FtpSettingsWindow& Settings() { return *window->findChild<FtpSettingsWindow*>(); }
  QTreeWidget& Listing() { return Child<QTreeWidget>(Ftp(), "ListView1"); }
  std::string Current() { return Child<QLabel>(Ftp(), "current").text().toStdString(); }

  // The names of the listing's rows, top to bottom.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Listing().topLevelItemCount(); ++i)
      names.push_back(Listing().topLevelItem(i)->text(0).toStdString());
    return names;
  }
  // Finds the first top-level row whose first column equals the name exactly. It throws when there
  // is none, which the delete check uses to prove a row is gone.
  QTreeWidgetItem& Row(const std::string& name) {
    const auto found = Listing().findItems(QString::fromStdString(name), Qt::MatchExactly);
    if (found.isEmpty()) throw std::runtime_error("no row " + name);
    return *found.front();
  }
  // Selects the row and emits the double-click signal directly, taking the window's double-click
  // path without needing the row's position on screen.
  void DoubleClick(const std::string& name) {
    QTreeWidgetItem& item = Row(name);
    Listing().setCurrentItem(&item);
    emit Listing().itemDoubleClicked(&item, 0);
  }

  // The FTP window open on the stored folder with a new four-stage document.
  void OpenFtpWindow(bool tls = false) {
    // Order matters: server and settings first, then the main window, then a document, because
    // Upload without a document shows nothing.
    StartServer(tls);
    Window();
    NewDocument(StageType::FourStage);
    Trigger(Command::Upload);
    // A notice here means connecting or changing folder failed; the first notice is printed.
    ASSERT_TRUE(dialogs.notices.empty()) << dialogs.notices.front();
    ASSERT_TRUE(Ftp().isVisible());
  }

  TempDir root, keys;
  std::unique_ptr<TestCertificate> certificate;
  std::unique_ptr<TrustedCertificates> trust;
  std::unique_ptr<FtpServerProcess> server;
};

TEST_F(FtpCommandsTest, TheSettingsWindowKeepsTheSettingsInAPrivateFile) {
  Window();
  Trigger(Command::FtpSettings);
  FtpSettingsWindow& settings = Settings();
  ASSERT_TRUE(settings.isVisible());
  // The defaults of a file without them.
  EXPECT_EQ(Child<QLineEdit>(settings, "username").text(), "");
  EXPECT_EQ(Child<QSpinBox>(settings, "port").value(), 21);
  EXPECT_TRUE(Child<QCheckBox>(settings, "passive").isChecked());
  EXPECT_EQ(Child<QLineEdit>(settings, "current").text(), "/");
  EXPECT_FALSE(Child<QCheckBox>(settings, "tls").isChecked());
  EXPECT_EQ(Child<QLineEdit>(settings, "password").echoMode(), QLineEdit::Password);

  Child<QLineEdit>(settings, "username").setText("ユーザー");
  Child<QLineEdit>(settings, "password").setText("pa ss");
  // The five characters of "pa ss", blank included, show as five asterisks.
  EXPECT_EQ(Child<QLineEdit>(settings, "password").displayText(), "*****");
  // The server field is stored as typed, scheme included.
  Child<QLineEdit>(settings, "server").setText("ftp://ftp.example.org");
  Child<QSpinBox>(settings, "port").setValue(2121);
  Child<QCheckBox>(settings, "passive").setChecked(false);
  Child<QLineEdit>(settings, "current").setText("/public_html");
  Child<QCheckBox>(settings, "tls").setChecked(true);
  // Button1 saves every field and hides the window.
  QTest::mouseClick(&Child<QPushButton>(settings, "Button1"), Qt::LeftButton);
  EXPECT_FALSE(settings.isVisible());
  // A second AppConfig reads the file afresh, so the checks are on the disk contents rather than
  // the window's in-memory config.
  const AppConfig stored(home.file("zarnotool.ini"), home.dir());
  EXPECT_EQ(stored.Read(keys::kFtpUser), "ユーザー");
  EXPECT_EQ(stored.Read(keys::kFtpPassword), "pa ss");
  EXPECT_EQ(stored.Read(keys::kFtpServer), "ftp://ftp.example.org");
  EXPECT_EQ(stored.Read(keys::kFtpPort), 2121);
  EXPECT_FALSE(stored.Read(keys::kFtpPassive));
  EXPECT_EQ(stored.Read(keys::kFtpCurrent), "/public_html");
  EXPECT_TRUE(stored.Read(keys::kFtpTls));
  struct stat info {};
  ASSERT_EQ(::stat(home.file("zarnotool.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u); // it holds the password

  // Closing without saving drops the edits; the next showing reads the file.
  Trigger(Command::FtpSettings);
  Child<QLineEdit>(settings, "server").setText("other");
  settings.close();
  // The shared config still holds the saved server, so closing wrote nothing.
  EXPECT_EQ(config->Read(keys::kFtpServer), "ftp://ftp.example.org");
  Trigger(Command::FtpSettings);
  // The same window object is shown again and reloads the field from the file, dropping "other".
  EXPECT_EQ(Child<QLineEdit>(settings, "server").text(), "ftp://ftp.example.org");
}

TEST_F(FtpCommandsTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheFieldsStay) {
  Window();
  Trigger(Command::FtpSettings);
  FtpSettingsWindow& settings = Settings();
  // The file must exist before it is made read-only, so a value is written first.
  config->Write(keys::kFtpUser, "someone"); // the file exists
  ::chmod(home.file("zarnotool.ini").c_str(), 0400);
  Child<QLineEdit>(settings, "server").setText("ftp.example.org");
  QTest::mouseClick(&Child<QPushButton>(settings, "Button1"), Qt::LeftButton);
  // Exactly one notice, and it names the settings file.
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_NE(dialogs.notices[0].find("zarnotool.ini"), std::string::npos) << dialogs.notices[0];
  // The window stays open with the unsaved edit still in its field.
  EXPECT_TRUE(settings.isVisible());
  EXPECT_EQ(Child<QLineEdit>(settings, "server").text(), "ftp.example.org");
  ::chmod(home.file("zarnotool.ini").c_str(), 0600);
}

// Parameterized on TLS: false runs the upload over plain FTP, true over TLS.
class FtpWindowUpload : public FtpCommandsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FtpWindowUpload, PublishesThePageAndItsPictures) {
  OpenFtpWindow(GetParam());
  FtpWindow& ftp = Ftp();
  // Shows the server and the user separated by a blank.
  EXPECT_EQ(Child<QLabel>(ftp, "Label1").text(), "127.0.0.1 zt");
  EXPECT_EQ(Current(), "/www");
  EXPECT_EQ(Names(), (std::vector<std::string>{"keep", "old.txt"}));
  EXPECT_EQ(Row("keep").text(1), "<DIR>");
  // Sizes carry a B suffix; old.txt holds three bytes. The third column is the extension with its
  // dot.
  EXPECT_EQ(Row("old.txt").text(1), "3B");
  EXPECT_EQ(Row("old.txt").text(2), ".txt");

  // The checklist: the document's pictures checked; the archive, which is
  // not in the page folder, greyed with the reason.
  QListWidget& checklist = ftp.checklist();
  // The four pictures in document order, then the archive. The loop requires only the first four
  // (i < 4) to be enabled.
  const std::vector<std::pair<std::string, bool>> entries = {{"title.gif", true},
                                                             {"gameover.gif", true},
                                                             {"ending.gif", true},
                                                             {"pattern.gif", true},
                                                             {"zc_c.zip（HTMLフォルダにありません）", false}};
  ASSERT_EQ(checklist.count(), static_cast<int>(entries.size()));
  for (int i = 0; i < checklist.count(); ++i) {
    EXPECT_EQ(checklist.item(i)->text().toStdString(), entries[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(checklist.item(i)->checkState() == Qt::Checked, entries[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(checklist.item(i)->flags().testFlag(Qt::ItemIsEnabled), i < 4);
  }
  // A double-click on an entry opens the local file.
  emit checklist.itemDoubleClicked(checklist.item(0));
  ASSERT_FALSE(desktop.opened.empty());
  // The local file is taken from html/ under the home folder.
  EXPECT_EQ(desktop.opened.back().toLocalFile().toStdString(), home.dir() + "html/title.gif");

  // The page name starts as a pattern and is replaced with a real name before uploading.
  EXPECT_EQ(ftp.pageName().text(), "*.html");
  ftp.pageName().setText("index.html");
  std::vector<std::string> statuses;
  bool stayedOpen = false;
  // Records every status-bar message of the run. The handler runs while the upload is under way,
  // so close() is tried in the middle of the run, at the second message.
  QObject::connect(&Child<QStatusBar>(ftp, "stat"), &QStatusBar::messageChanged, &ftp, [&](const QString& text) {
    statuses.push_back(text.toStdString());
    // Closing the window while a file goes is refused: the run goes on.
    if (statuses.size() == 2) stayedOpen = !ftp.close() && ftp.isVisible();
  });
  QTest::mouseClick(&Child<QPushButton>(ftp, "Button1"), Qt::LeftButton);
  EXPECT_TRUE(stayedOpen);
  // The refused close leaves exactly the busy notice, and no other notice appears during the run.
  EXPECT_EQ(dialogs.notices, std::vector<std::string>{kFtpBusy});

  for (const char* picture : {"title.gif", "gameover.gif", "ending.gif", "pattern.gif"})
    EXPECT_EQ(root.Read(std::string("www/") + picture), home.Read(std::string("html/") + picture)) << picture;
  // The greyed archive is not sent.
  EXPECT_FALSE(root.Exists("www/zc_c.zip"));
  EXPECT_NE(root.Read("www/index.html").find("<APPLET CODE=\"ZarnoConstruction\""), std::string::npos);
  // No tmp.htm is left in the home folder after a successful run.
  EXPECT_FALSE(home.Exists("tmp.htm"));
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.front(), kFtpUploadStarts);
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), UploadingText(1, 1)), statuses.end());
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), kFtpUploaded), statuses.end());
  // The run opens with the start message and ends with the run-done message, with UploadingText(1,
  // 1) and the uploaded message somewhere between.
  EXPECT_EQ(statuses.back(), kFtpUploadRunDone);
  // Listed again: directories first, then the files as the server gave them.
  const std::vector<std::string> names = Names();
  EXPECT_EQ(names.front(), "keep");
  // Seven rows: keep, old.txt, index.html and the four pictures.
  EXPECT_EQ(names.size(), 7u);
  EXPECT_EQ(Row("index.html").text(2), ".html");

  // Closing the window ends the session.
  ftp.close();
  EXPECT_FALSE(ftp.client().IsConnected());
}

// The name generator gives the two runs the suffixes Plain and Tls instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(PlainAndTls, FtpWindowUpload, ::testing::Bool(),
                         [](const auto& mode) { return std::string(mode.param ? "Tls" : "Plain"); });

// A companion file is offered only when it is in the page folder; one that
// goes missing before the upload is reported in words of the program.
TEST_F(FtpCommandsTest, CompanionFilesAreOfferedOnlyWhenThere) {
  // The archive is created and one picture removed before the window opens, so the checklist
  // reflects both.
  home.Write("html/zc_c.zip", "PK archive");
  std::filesystem::remove(home.file("html/ending.gif"));
  OpenFtpWindow();
  FtpWindow& ftp = Ftp();
  QListWidget& checklist = ftp.checklist();
  ASSERT_EQ(checklist.count(), 5);
  EXPECT_EQ(checklist.item(2)->text().toStdString(), "ending.gif（HTMLフォルダにありません）");
  EXPECT_FALSE(checklist.item(2)->flags().testFlag(Qt::ItemIsEnabled));
  // A missing entry's tooltip gives the full local path that was looked for.
  EXPECT_EQ(checklist.item(2)->toolTip().toStdString(), home.dir() + "html/ending.gif");
  EXPECT_EQ(checklist.item(4)->text().toStdString(), "zc_c.zip");
  EXPECT_TRUE(checklist.item(4)->flags().testFlag(Qt::ItemIsUserCheckable));
  // A present archive is checkable but starts unchecked, unlike the pictures.
  EXPECT_EQ(checklist.item(4)->checkState(), Qt::Unchecked);
  checklist.item(4)->setCheckState(Qt::Checked);
  const std::vector<UploadChoice> chosen = {
      {"title.gif", true}, {"gameover.gif", true}, {"ending.gif", false}, {"pattern.gif", true}, {"zc_c.zip", true}};
  // Choices lists every entry in checklist order with its checked state; the missing picture
  // appears as false.
  EXPECT_EQ(ftp.Choices(), chosen);

  ftp.pageName().setText("index.html");
  QTest::mouseClick(&Child<QPushButton>(ftp, "Button1"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.notices.empty()) << dialogs.notices.front();
  EXPECT_EQ(root.Read("www/zc_c.zip"), "PK archive");
  // The missing picture is not sent, and the run raises no notice.
  EXPECT_FALSE(root.Exists("www/ending.gif"));

  // Removing a checked picture after the window opened makes the next upload fail when it opens
  // that file.
  std::filesystem::remove(home.file("html/title.gif"));
  QTest::mouseClick(&Child<QPushButton>(ftp, "Button1"), Qt::LeftButton);
  ASSERT_EQ(dialogs.notices.size(), 1u);
  // rfind(…, 0) == 0 is a starts-with check. The notice must begin with the access message,
  // followed by the file-open line with the path and reason; anything may follow.
  EXPECT_EQ(dialogs.notices[0].rfind(std::string(kFtpCannotAccess) + "\nファイルを開けません: " + home.dir() +
                                         "html/title.gif (ファイルまたはフォルダが存在しません)\n",
                                     0),
            0u)
      << dialogs.notices[0];
}

// With the option that makes pages playable in any browser, the page goes
// up with the player's script line and the player's files go with it.
TEST_F(FtpCommandsTest, ThePlayerOptionSendsThePlayersFilesWithThePage) {
  // The option is set before the window opens, so the checklist gains the two player scripts as
  // entries 5 and 6.
  config->Write(keys::kPagePlayer, true);
  home.Write("html/zarno-player.js", "// player");
  home.Write("html/zarno-core.js", "// core");
  OpenFtpWindow();
  FtpWindow& ftp = Ftp();
  QListWidget& checklist = ftp.checklist();
  ASSERT_EQ(checklist.count(), 7);
  EXPECT_EQ(checklist.item(5)->text().toStdString(), "zarno-player.js");
  EXPECT_EQ(checklist.item(5)->checkState(), Qt::Checked);
  EXPECT_EQ(checklist.item(6)->text().toStdString(), "zarno-core.js");
  ftp.pageName().setText("index.html");
  QTest::mouseClick(&Child<QPushButton>(ftp, "Button1"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.notices.empty()) << dialogs.notices.front();
  EXPECT_EQ(root.Read("www/zarno-player.js"), "// player");
  EXPECT_EQ(root.Read("www/zarno-core.js"), "// core");
  const std::string page = root.Read("www/index.html");
  // Sent as text, so the server keeps its own line ends.
  const std::size_t script = page.find(kPlayerScriptLine);
  ASSERT_NE(script, std::string::npos);
  EXPECT_LT(page.find("</APPLET>"), script);
  // "</APPLET>\r\n" is 11 characters, so the bound is 12. The script line must therefore start
  // within 11 characters of the tag's start: the 9-character tag plus at most two line-end
  // characters.
  EXPECT_LT(script - page.find("</APPLET>"), std::string("</APPLET>\r\n").size() + 1);
}

TEST_F(FtpCommandsTest, BrowseMakeAFolderDeleteAndDownload) {
  // The upper-case extension checks that the local temporary name keeps its case.
  root.Write("www/pic.GIF", "GIF89a remote");
  OpenFtpWindow();
  FtpWindow& ftp = Ftp();

  // Into a folder and back up; an empty folder lists as empty.
  DoubleClick("keep");
  EXPECT_EQ(Current(), "/www/keep");
  // An empty folder gives no rows at all.
  EXPECT_TRUE(Names().empty());
  // ToolButton1 goes up one folder.
  Child<QAction>(ftp, "ToolButton1").trigger();
  EXPECT_EQ(Current(), "/www");

  // A new folder, or nothing on cancel.
  AnswerTextInput(window->textInput(), QString("new"));
  Child<QAction>(ftp, "ToolButton2").trigger();
  EXPECT_EQ(dialogs.notices, std::vector<std::string>{"作成しました-new"});
  EXPECT_TRUE(std::filesystem::is_directory(root.file("www/new")));
  // Both folders in front of the files, in the server's order.
  const std::vector<std::string> names = Names();
  // The first two rows are compared as a set, since the server may give the folders in either
  // order.
  std::vector<std::string> folders(names.begin(), names.begin() + 2);
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<std::string>{"keep", "new"}));
  EXPECT_EQ(Row("new").text(1), "<DIR>");
  // A null answer acts as cancel: the notice count stays at one and nothing is created.
  AnswerTextInput(window->textInput(), std::nullopt);
  Child<QAction>(ftp, "ToolButton2").trigger();
  EXPECT_EQ(dialogs.notices.size(), 1u);

  // Delete is offered only for a selected row, and asks first.
  QAction& remove = Child<QAction>(ftp, "Delete1");
  Listing().clearSelection();
  // The context-menu request sets Delete1's enabled state from the selection. The menu is then
  // hidden so it does not stay open.
  emit Listing().customContextMenuRequested({5, 5});
  EXPECT_FALSE(remove.isEnabled());
  Child<QMenu>(ftp, "PopupMenu1").hide();
  Listing().setCurrentItem(&Row("old.txt"));
  emit Listing().customContextMenuRequested({5, 5});
  EXPECT_TRUE(remove.isEnabled());
  Child<QMenu>(ftp, "PopupMenu1").hide();
  // With the answer No, the question's title and text are checked and the file stays.
  dialogs.answers = {Answer::No};
  remove.trigger();
  EXPECT_EQ(dialogs.questions.back().title, "Remove");
  EXPECT_EQ(dialogs.questions.back().text, "old.txtを削除します。よろしいですか？");
  EXPECT_TRUE(root.Exists("www/old.txt"));
  dialogs.answers = {Answer::Yes};
  remove.trigger();
  EXPECT_FALSE(root.Exists("www/old.txt"));
  // After Yes the listing is refreshed without the row.
  EXPECT_THROW(Row("old.txt"), std::runtime_error);

  // A file is fetched into tmp/ beside the program, named by its extension, and opened.
  DoubleClick("pic.GIF");
  const std::string local = home.dir() + "tmp/tmp.GIF";
  EXPECT_EQ(home.Read("tmp/tmp.GIF"), "GIF89a remote");
  EXPECT_EQ(ftp.statusText().toStdString(), DownloadedText(local));
  ASSERT_FALSE(desktop.opened.empty());
  EXPECT_EQ(desktop.opened.back().toLocalFile().toStdString(), local);
  // No new notice: the one from creating the folder is still the only one.
  EXPECT_EQ(dialogs.notices.size(), 1u);
}

TEST_F(FtpCommandsTest, NothingIsShownWithoutADocumentOrWhenThePreparationFails) {
  StartServer(false);
  Window();
  // Upload without a document shows neither the window nor a notice.
  Trigger(Command::Upload);
  EXPECT_FALSE(Ftp().isVisible());
  EXPECT_TRUE(dialogs.notices.empty());

  NewDocument(StageType::FourStage);
  // Each case breaks one setting, and the changes accumulate: the wrong-password case still has
  // the bad folder, but fails at login first. Each notice must begin with that case's message.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { config->Write(keys::kFtpCurrent, "/nowhere"); }, kFtpCannotSetDirectory},
      {[&] { config->Write(keys::kFtpPassword, "wrong"); }, kFtpCannotConnect},
  };
  for (const auto& [change, message] : cases) {
    change();
    dialogs.notices.clear();
    Trigger(Command::Upload);
    EXPECT_FALSE(Ftp().isVisible()) << message;
    ASSERT_EQ(dialogs.notices.size(), 1u) << message;
    EXPECT_EQ(dialogs.notices[0].rfind(message, 0), 0u) << dialogs.notices[0];
    Ftp().close(); // a connection made before the failure ends with the window
  }
}

} // namespace
} // namespace zt::test
