// The network commands of the command-line tool against servers on loopback.

#include "PythonHttpServer.h"
#include "ScriptedHttpServer.h"
#include "app/cli/CliRunner.h"
#include "document/Cp932Codec.h"
#include "document/StageDocument.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::CliRun;
using test::RunCli;
using test::ScriptedHttpServer;
using test::TempDir;
using namespace std::string_literals;

// A loopback address where nothing listens.
std::string RefusingUrl(const std::string& path) {
  // The listener is a local and closes when the function returns, so the URL names a port that was
  // just free and now refuses connections.
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  return "http://127.0.0.1:" + std::to_string(closed.serverPort()) + path;
}

class CliNetTest : public ::testing::Test {
 protected:
  CliNetTest() {
    // The three line ends here, LF, a lone CR and none at the end, must each come back as CRLF
    // from fetch.
    site.Write("a.txt", "line1\nline2\rline3");
    site.Write("euc.txt", "\xB4\xC1\xBB\xFA\n");
    // The s suffix keeps the NUL byte and everything after it; a plain literal would end the
    // string at the NUL. The CR LF pair shows that a fetch to a file leaves line ends as they are.
    site.Write("t.gif", "GIF89a\0\r\n\x01"s);
    StageDocument doc;
    doc.ApplyDefaults();
    // A generated page that names one picture the server has, t.gif, for the import test to read
    // back.
    doc.stageType = StageType::FourStage;
    doc.SetText(ParamId::filename_title, "t.gif");
    site.Write("game.htm", JoinLinesCrLf(WriteHtml(doc, {})));
  }
  TempDir site; // what the server serves
  TempDir dir;  // where the tool runs
  // Members are built before the constructor body runs, so the server already serves site's folder
  // while the files above are written into it.
  test::PythonHttpServer server{site.dir()};
};

TEST_F(CliNetTest, FetchPrintsTheConvertedText) {
  const std::pair<const char*, std::string> cases[] = {
      {"/a.txt", "line1\r\nline2\r\nline3\r\n"},
      {"/euc.txt", Sjis("漢字") + "\r\n"},
      // An error page is a body like any other.
      {"/missing.txt", ""},
  };
  // Without --out the body goes to stdout, converted to CRLF line ends and to the tool's text
  // encoding.
  for (const auto& [path, text] : cases) {
    const CliRun run = RunCli(dir, {"fetch", server.url(path)});
    EXPECT_EQ(run.exitCode, 0) << path << run.err;
    // An empty expected text marks the error page: only its status code is looked for, since the
    // server writes the body.
    if (text.empty()) EXPECT_NE(run.out.find("404"), std::string::npos) << run.out;
    else EXPECT_EQ(run.out, text) << path;
  }
}

TEST_F(CliNetTest, FetchToAFileKeepsTheBytesAndReplacesOnlyOnSuccess) {
  CliRun run = RunCli(dir, {"fetch", server.url("/t.gif"), "--out", "t.gif"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(dir.Read("t.gif"), site.Read("t.gif"));

  // Unlike a fetch to stdout, a 404 with --out exits with 1, and the earlier t.gif must keep its
  // bytes because the error body is never written over it.
  run = RunCli(dir, {"fetch", server.url("/gone.gif"), "--out", "t.gif"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("404"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Read("t.gif"), site.Read("t.gif"));
}

TEST_F(CliNetTest, AFailedFetchPrintsTheMessageAndNothingElse) {
  // The first case relies on this server sending no data within the 0.1 second read timeout.
  ScriptedHttpServer silent({{}, false, false});
  const std::string silentUrl = silent.url("/x");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"fetch", silentUrl, "--read-timeout", "0.1"}, "時間内にサーバーからのデータ転送が開始されませんでした。"},
      {{"fetch", RefusingUrl("/x")}, "サーバーに接続できませんでした。"},
  };
  for (const auto& [words, message] : cases) {
    const CliRun run = RunCli(dir, words);
    EXPECT_EQ(run.exitCode, 1) << words[1];
    EXPECT_EQ(run.out, "") << words[1];
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
  // A read timeout that is not a number is a usage error, exit code 2, apart from the 1 used for
  // network failures.
  EXPECT_EQ(RunCli(dir, {"fetch", silentUrl, "--read-timeout", "soon"}).exitCode, 2);
}

TEST_F(CliNetTest, ImportReadsThePageAndFetchesItsPicturesIntoTheGivenFolder) {
  const TempDir html;
  CliRun run = RunCli(dir, {"import", server.url("/game.htm"), "--html-dir", html.dir()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // With --html-dir and no --out, stdout holds the imported document as JSON.
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["type"], "FourStage");
  EXPECT_EQ(json["params"]["filename_title"], "t.gif");
  EXPECT_EQ(html.Read("t.gif"), site.Read("t.gif"));
  // Pictures the server does not have are reported and leave no file.
  EXPECT_FALSE(html.Exists("pattern.gif"));
  EXPECT_NE(run.err.find("pattern.gif"), std::string::npos) << run.err;

  // With --out the document goes into the file and nothing is printed; its first 13 bytes are the
  // project file's header.
  run = RunCli(dir, {"import", server.url("/game.htm"), "--out", "game.zpp"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(dir.Read("game.zpp").substr(0, 13), "#File Version");
  EXPECT_FALSE(dir.Exists("t.gif")); // without --html-dir no picture is fetched

  run = RunCli(dir, {"import", RefusingUrl("/game.htm")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("サーバーに接続できませんでした。"), std::string::npos) << run.err;
}

} // namespace
} // namespace zt
