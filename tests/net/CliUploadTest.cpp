// zarnotool-cli upload against FTP servers on loopback: plain in passive and
// active mode, and with TLS.

#include "FtpServerProcess.h"
#include "TestCertificate.h"

#include "app/cli/CliRunner.h"
#include "document/StageDocument.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"
#include "net/core/FtpProgressText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace zt {
namespace {

using test::CliRun;
using test::FtpServerProcess;
using test::RunCli;
using test::TempDir;

// Splits on '\n' only: a final newline gives no empty last line, and a CR would stay part of its
// line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The status lines of one file of `size` bytes going in blocks of 6144.
std::vector<std::string> FileLines(std::uint64_t size) {
  // Traced for 20000 bytes: the start line, progress at 6144, 12288, 18432 and 20000, then the
  // uploaded line. For 0 bytes the loop does not run and only the start and end lines remain; 6144
  // bytes give exactly one progress line.
  std::vector<std::string> lines = {kFtpUploadStarts};
  for (std::uint64_t sent = 0; sent < size;) {
    sent = std::min<std::uint64_t>(sent + 6144, size);
    lines.push_back(UploadingText(sent, size));
  }
  lines.push_back(kFtpUploaded);
  return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

class CliUploadTest : public ::testing::Test {
 protected:
  CliUploadTest() {
    // keep is a folder, so every listing begins with a directory row, which the upload test
    // expects as "keep\t<DIR>\t<DIR>".
    std::filesystem::create_directories(root.file("www/keep"));
    std::filesystem::create_directories(dir.file("pictures"));
    for (const auto& [name, size] : kPictures) dir.Write("pictures/" + name, Bytes(size));
    // The archive is only sent when a case passes --archive.
    dir.Write("pictures/zc_c.zip", Bytes(100));
  }

  static std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    // The byte values change along the file, so a block sent out of place or twice alters the
    // bytes the server stores.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 + i / 7);
    return bytes;
  }

  // A game page naming the pictures, as FILE.
  void WritePage(StageType type) {
    StageDocument doc;
    doc.ApplyDefaults();
    doc.stageType = type;
    doc.SetText(ParamId::filename_title, "t.gif");
    doc.SetText(ParamId::filename_gameover, "g.gif");
    doc.SetText(ParamId::filename_ending, "e.gif");
    doc.SetText(ParamId::filename_pattern, "p.gif");
    // Only the map type names a map picture, so m.gif is only sent for MapStage.
    if (type == StageType::MapStage) doc.SetText(ParamId::filename_chizu, "m.gif");
    dir.Write("game.htm", JoinLinesCrLf(WriteHtml(doc, {})));
  }

  void StartServer(bool tls) {
    // The server script takes the root folder, the user and the password; with TLS it also takes
    // the certificate and key files.
    QStringList arguments = {QString::fromStdString(root.dir()), "zt", "secret"};
    if (tls) {
      // The upload test resets certificate before each case, so a plain case runs without
      // SSL_CERT_FILE in the prefix built by Upload.
      certificate = std::make_unique<test::TestCertificate>(keys, "server");
      arguments << QString::fromStdString(certificate->certificateFile)
                << QString::fromStdString(keys.file("server.key"));
    }
    // Replacing the pointer destroys the previous process object before the new server is used.
    server = std::make_unique<FtpServerProcess>("pyftpd_server.py", arguments);
  }

  CliRun Upload(const std::vector<std::string>& more, const std::string& password = "secret") {
    // The common options come first; a case's own options are appended after them.
    std::vector<std::string> words = {
        "upload", "game.htm",  "--server",       "ftp://127.0.0.1", "--port",     std::to_string(server->port()),
        "--user", "zt",        "--password-env", "ZT_FTP_PW",       "--html-dir", "pictures",
        "--name", "index.html"};
    words.insert(words.end(), more.begin(), more.end());
    // The password never appears among the arguments: it travels in the environment variable named
    // by --password-env, set and quoted in the shell prefix.
    std::string prefix = "ZT_FTP_PW=" + test::ShellQuote(password);
    // With TLS, SSL_CERT_FILE makes the tool accept the test certificate.
    if (certificate) prefix += " SSL_CERT_FILE=" + test::ShellQuote(certificate->certificateFile);
    return RunCli(dir, words, prefix);
  }

  // Empty, shorter than a block, exactly one block, several blocks.
  const std::vector<std::pair<std::string, std::size_t>> kPictures = {
      {"t.gif", 20000}, {"g.gif", 5}, {"e.gif", 0}, {"p.gif", 6144}, {"m.gif", 7000}};

  TempDir root, dir, keys;
  std::unique_ptr<test::TestCertificate> certificate;
  std::unique_ptr<FtpServerProcess> server;
};

TEST_F(CliUploadTest, SendsThePageAndItsPicturesAndPrintsEveryStatusAndTheListing) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    bool tls;
    StageType type;
    std::vector<std::string> pictures; // in the order sent, after the page
  };
  const Case cases[] = {
      {"passive", {"--dir", "www"}, false, StageType::FourStage, {"t.gif", "g.gif", "e.gif", "p.gif"}},
      {"active with the archive",
       {"--dir", "/www", "--active", "--archive"},
       false,
       StageType::FourStage,
       {"t.gif", "g.gif", "e.gif", "p.gif", "zc_c.zip"}},
      // The map picture is checked and sent once more at the end.
      {"tls, map type",
       {"--dir", "www", "--tls"},
       true,
       StageType::MapStage,
       {"t.gif", "g.gif", "e.gif", "p.gif", "m.gif", "m.gif"}},
      {"tls active",
       {"--dir", "www", "--tls", "--active"},
       true,
       StageType::FourStage,
       {"t.gif", "g.gif", "e.gif", "p.gif"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a www holding only keep, so the listing shows just what this run sent.
    std::filesystem::remove_all(root.file("www"));
    std::filesystem::create_directories(root.file("www/keep"));
    certificate.reset();
    StartServer(c.tls);
    WritePage(c.type);
    const CliRun run = Upload(c.options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);

    // The page first: its own blocks, ending at 100%.
    const auto pageEnd = std::find(lines.begin(), lines.end(), std::string(kFtpUploaded));
    ASSERT_NE(pageEnd, lines.end()) << run.out;
    EXPECT_EQ(lines.front(), kFtpUploadStarts);
    EXPECT_EQ(*(pageEnd - 1), UploadingText(1, 1));
    // Then each picture, then the end of the run and the listing.
    std::vector<std::string> expected;
    // The expected status lines come from the local picture sizes through FileLines, in the order
    // the case says they are sent.
    for (const std::string& picture : c.pictures) Append(expected, FileLines(dir.Read("pictures/" + picture).size()));
    expected.push_back(kFtpUploadRunDone);
    expected.push_back("keep\t<DIR>\t<DIR>"); // directories first
    // The lines after the page: the pictures' status lines, the end of the run, the directory row
    // and then the file rows.
    const std::vector<std::string> rest(pageEnd + 1, lines.end());
    ASSERT_GE(rest.size(), expected.size()) << run.out;
    EXPECT_EQ(std::vector<std::string>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    // Whatever follows the expected lines is the file rows of the listing, sorted because their
    // order is not checked.
    std::vector<std::string> files(rest.begin() + static_cast<std::ptrdiff_t>(expected.size()), rest.end());
    std::sort(files.begin(), files.end());
    std::vector<std::string> expectedFiles = {"index.html\t" + std::to_string(root.Read("www/index.html").size()) +
                                              "B\t.html"};
    for (const std::string& picture : c.pictures) {
      // A row is name, tab, size with B, tab, extension from the first dot, for example
      // "g.gif\t5B\t.gif". The map case sends m.gif twice, yet the listing holds one row, so
      // duplicates are skipped.
      const std::string row = picture + "\t" + std::to_string(dir.Read("pictures/" + picture).size()) + "B\t" +
                              picture.substr(picture.find('.'));
      if (std::find(expectedFiles.begin(), expectedFiles.end(), row) == expectedFiles.end())
        expectedFiles.push_back(row);
    }
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(files, expectedFiles);

    for (const std::string& picture : c.pictures)
      EXPECT_EQ(root.Read("www/" + picture), dir.Read("pictures/" + picture));
    // The page went as text: the server keeps its own line ends.
    std::string page = dir.Read("game.htm");
    // The page travelled in text mode and the server stored LF line ends, so removing the CRs from
    // the local page gives what the server should hold.
    page.erase(std::remove(page.begin(), page.end(), '\r'), page.end());
    // EXPECT_TRUE prints only the short message on failure, not both whole pages.
    EXPECT_TRUE(root.Read("www/index.html") == page) << "the page differs from FILE";
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(CliUploadTest, FailuresPrintTheMessageAndExitWithOne) {
  StartServer(false);
  WritePage(StageType::FourStage);
  struct Case {
    const char* name;
    std::function<CliRun()> run;
    std::string message;
    bool printedStatus;
  };
  const Case cases[] = {
      {"wrong password", [&] { return Upload({}, "wrong"); }, "指定されたホストに接続できませんでした。", false},
      {"missing folder",
       [&] {
         // The server refuses the change of directory before any file goes, so nothing is printed
         // to stdout.
         return Upload({"--dir", "nowhere"});
       },
       "カレントディレクトリを設定できません", false},
      {"password variable not set",
       [&] {
         // Built without Upload, so the variable named by --password-env is not set; the message
         // must name it.
         return RunCli(dir, {"upload", "game.htm", "--server", "127.0.0.1", "--port", std::to_string(server->port()),
                             "--password-env", "ZT_UNSET_PW", "--name", "index.html"});
       },
       "ZT_UNSET_PW", false},
      {"missing picture",
       [&] {
         // The removal lasts for the rest of the test, and the final run below depends on it; this
         // case comes last because it prints status lines for the files sent before the failure.
         std::filesystem::remove(dir.file("pictures/p.gif"));
         return Upload({});
       },
       "ファイルにアクセスできません。\n", true},
  };
  for (const Case& c : cases) {
    const CliRun run = c.run();
    EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    // printedStatus says whether any status line reached stdout before the failure.
    EXPECT_EQ(!run.out.empty(), c.printedStatus) << c.name << ": " << run.out;
  }
  // The last failure says which file it was and what had gone before it.
  const CliRun run = Upload({});
  EXPECT_NE(run.err.find("p.gif"), std::string::npos) << run.err;
  // The sent files are listed in order, the page under its --name and then the pictures before
  // p.gif.
  EXPECT_NE(run.err.find("送信済みのファイル: index.html, t.gif, g.gif, e.gif"), std::string::npos) << run.err;
  // stdout ends with the uploaded line of e.gif, the last file that went.
  EXPECT_EQ(Lines(run.out).back(), kFtpUploaded);                                      // up to the last file sent
  // Without --name the command line is rejected with the usage exit code 2.
  EXPECT_EQ(RunCli(dir, {"upload", "game.htm", "--server", "127.0.0.1"}).exitCode, 2); // no --name
}

} // namespace
} // namespace zt
