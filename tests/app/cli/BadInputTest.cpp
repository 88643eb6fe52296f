// Hostile and broken input through zarnotool-cli: every reader ends with an
// exit code and a message that says what is wrong, in bounded time and
// memory (the figures are taken outside the tests: this table checks the
// outcome only).

#include "CliRunner.h"

#include "document/Cp932Codec.h"
#include "formats/DocumentFile.h"
#include "formats/TextFile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace zt {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::PageTag;
using test::RunCli;
using test::TempDir;

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(44);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

class BadInputTest : public ::testing::Test {
 protected:
  BadInputTest() {
    dir.Write("one.htm", PageTag("time_max", "90") + PageTag("url1", Sjis("http://例")));
    EXPECT_EQ(RunCli(dir, {"convert", "one.htm", "one.zpp"}).exitCode, 0);
    EXPECT_EQ(RunCli(dir, {"convert", "one.htm", "locked.zpp", "--encrypt", "pw"}).exitCode, 0);
    project = dir.Read("one.zpp");
  }

  TempDir dir;
  std::string project;
};

TEST_F(BadInputTest, EveryReader) {
  const std::string locked = dir.Read("locked.zpp");
  std::string damaged = locked;
  damaged[3] = 'X'; // "LOCKED" no more
  std::string version1 = project, version99 = project;
  version1.replace(project.find("\r\n3\r\n"), 5, "\r\n1\r\n");
  version99.replace(project.find("\r\n3\r\n"), 5, "\r\n99\r\n");
  const std::string sjisPage = PageTag("url1", Sjis("例の")).substr(0, 29); // cut after the lead byte of "の"

  dir.Write("empty.htm", "");
  dir.Write("empty.zpp", "");
  dir.Write("empty.cmd", "");
  dir.Write("binary.htm", RandomBytes(3000));
  dir.Write("binary.zpp", RandomBytes(3000));
  dir.Write("binary.cmd", RandomBytes(3000));
  dir.Write("version1.zpp", version1);
  dir.Write("version99.zpp", version99);
  dir.Write("damaged.zpp", damaged);
  dir.Write("cutheader.zpp", locked.substr(0, 20));
  dir.Write("cutchar.htm", PageTag("time_max", "5") + sjisPage);
  dir.Write("cutchar.zpp", project.substr(0, project.find(Sjis("例")) + 1));
  dir.Write("params.htm", Repeated(PageTag("time_max", "7"), 100000));
  fs::create_directory(dir.file("folder.htm"));
  fs::create_directory(dir.file("folder.zpp"));
  // A 200 MB page costs nothing to make: it is sparse, and it is refused by its size.
  for (const char* huge : {"huge.htm", "huge.ppa", "bookmarked.sri"}) {
    dir.Write(huge, "");
    fs::resize_file(dir.file(huge), 200u << 20);
  }
  dir.Write("bookmarked.zpp", project);

  const struct {
    std::vector<std::string> words;
    int exitCode;
    std::string message; // the first line of standard error
  } cases[] = {
      {{"dump", "empty.htm"}, 0, "empty.htm: 71 error(s) while reading; the read went on"},
      {{"dump", "empty.zpp"}, 1, "ファイルが途中で終わっています (1行目がありません)"},
      {{"dump", "empty.cmd"}, 0, ""},
      {{"dump", "binary.htm"}, 1, "テキストではないファイルなので、ゲームのページとして読めません: binary.htm"},
      {{"dump", "binary.zpp"}, 1, "プロジェクトファイルではありません: binary.zpp"},
      {{"dump", "binary.cmd"}, 0, ""},
      {{"dump", "huge.htm"}, 1, "ファイルが大きすぎます (16MBまで): huge.htm"},
      {{"script", "huge.ppa"}, 1, "ファイルが大きすぎます (16MBまで): huge.ppa"},
      {{"dump", "bookmarked.zpp"}, 1, "ファイルが大きすぎます (16MBまで): bookmarked.sri"},
      {{"dump", "params.htm"}, 0, "params.htm: 70 error(s) while reading; the read went on"},
      {{"dump", "version1.zpp"}, 1, "ファイルのバージョンが2未満です。"},
      {{"dump", "version99.zpp"}, 0, ""},
      {{"dump", "locked.zpp", "--password", "wrong"}, 1, "パスワードが違います"},
      {{"dump", "damaged.zpp", "--password", "pw"}, 1, "プロジェクトファイルではありません: damaged.zpp"},
      {{"dump", "cutheader.zpp", "--password", "pw"}, 1, "プロジェクトファイルではありません: cutheader.zpp"},
      {{"dump", "cutchar.htm"}, 0, "cutchar.htm: 70 error(s) while reading; the read went on"},
      {{"dump", "cutchar.zpp"},
       1,
       "ファイルが途中で終わっています (" +
           std::to_string(std::count(project.begin(),
                                     project.begin() + static_cast<std::ptrdiff_t>(project.find(Sjis("例"))), '\n') +
                          2) +
           "行目がありません)"},
      {{"dump", "folder.htm"}, 1, "ファイルを読めません: folder.htm (フォルダです)"},
      {{"dump", "folder.zpp"}, 1, "ファイルを読めません: folder.zpp (フォルダです)"},
      {{"dump", "missing.htm"}, 1, "ファイルを開けません: missing.htm (ファイルまたはフォルダが存在しません)"},
  };
  // Every run, failed or not, removes its working folder.
  fs::create_directory(dir.file("work"));
  for (const auto& c : cases) {
    const CliRun run = RunCli(dir, c.words, "TMPDIR=" + test::ShellQuote(dir.file("work")));
    EXPECT_TRUE(fs::is_empty(dir.file("work"))) << c.words[1];
    EXPECT_EQ(run.exitCode, c.exitCode) << c.words[1];
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message) << c.words[1];
    if (c.exitCode == 0) EXPECT_NO_THROW(nlohmann::json::parse(run.out)) << c.words[1];
    else EXPECT_TRUE(run.out.empty()) << c.words[1];
  }
}

TEST_F(BadInputTest, WhatTheReadsThatGoOnFind) {
  dir.Write("params.htm", Repeated(PageTag("time_max", "7"), 99999) + PageTag("time_max", "8"));
  auto json = nlohmann::json::parse(RunCli(dir, {"dump", "params.htm"}).out);
  EXPECT_EQ(json["params"]["time_max"], 8); // the last line wins

  dir.Write("cutchar.htm", PageTag("url1", Sjis("例")) + Sjis("の").substr(0, 1));
  json = nlohmann::json::parse(RunCli(dir, {"dump", "cutchar.htm"}).out);
  EXPECT_EQ(json["params"]["url1"], "例");

  std::string version99 = project;
  version99.replace(project.find("\r\n3\r\n"), 5, "\r\n99\r\n");
  dir.Write("version99.zpp", version99);
  json = nlohmann::json::parse(RunCli(dir, {"dump", "version99.zpp"}).out);
  EXPECT_EQ(json["params"]["time_max"], 90);
  EXPECT_EQ(json["log"][1],
            "ファイルのバージョン(99)はこのプログラムより新しいため、正しく読めない部分があるかもしれません。");
}

TEST_F(BadInputTest, AProjectCutAtLineBoundaries) {
  // Cut after every twentieth line and around the end of the values (the
  // in-process reader tests cut at every line): a cut in the values names
  // the first missing line; one among the header and footer lines is read
  // with what is there.
  std::vector<std::size_t> ends;
  for (std::size_t at = project.find('\n'); at != std::string::npos; at = project.find('\n', at + 1))
    ends.push_back(at + 1);
  // The values end where the header lines start (there are none here).
  const auto split = static_cast<std::ptrdiff_t>(project.find("<split>"));
  const auto values = static_cast<std::size_t>(std::count(project.begin(), project.begin() + split, '\n'));
  for (std::size_t lines = 0; lines < ends.size(); ++lines) {
    if (lines % 20 != 0 && (lines + 3 < values || lines > values + 2)) continue;
    dir.Write("cut.zpp", project.substr(0, lines == 0 ? 0 : ends[lines - 1]));
    const CliRun run = RunCli(dir, {"dump", "cut.zpp"});
    if (lines < values) {
      EXPECT_EQ(run.exitCode, 1) << lines;
      EXPECT_EQ(run.err, "ファイルが途中で終わっています (" + std::to_string(lines + 1) + "行目がありません)\n")
          << lines;
    } else {
      EXPECT_EQ(run.exitCode, 0) << lines << run.err;
    }
  }
}

TEST_F(BadInputTest, Scripts) {
  // 1 MB of script text.
  dir.Write("long.ppa", Repeated("// " + std::string(97, 'c') + "\r\n", 10000) + "begin ShowMessage('end') end\r\n");
  CliRun run = RunCli(dir, {"script", "long.ppa"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "end\n");

  // The interpreter recurses into whatever nests: nesting without end
  // stops with a message instead of exhausting the stack.
  const std::size_t deep = 2000; // twice the deepest nesting that runs
  const struct {
    const char* what;
    std::string script;
  } nested[] = {
      {"blocks", Repeated("begin ", deep) + Repeated(" end", deep)},
      {"branches", "begin " + Repeated("if 1 = 1 then ", deep) + "ShowMessage('x') end"},
      {"loops", "begin " + Repeated("while 1 = 1 do ", deep) + "ShowMessage('x') end"},
      {"parentheses", "var i: Integer; begin i := " + Repeated("(", deep) + "1" + Repeated(")", deep) + " end"},
      {"signs", "var i: Integer; begin i := " + Repeated("-", deep) + "1 end"},
      {"calls", "var s: String; begin s := " + Repeated("Trim(", deep) + "'a'" + Repeated(")", deep) + " end"},
  };
  for (const auto& c : nested) {
    dir.Write("deep.ppa", c.script);
    run = RunCli(dir, {"script", "deep.ppa"});
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.err, "入れ子が深すぎます\n") << c.what;
    EXPECT_TRUE(run.out.empty()) << c.what;
  }
}

TEST_F(BadInputTest, AFileTheUserMayNotRead) {
  // The administrator reads every file: run the tool as an ordinary user then.
  const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  fs::permissions(dir.dir(), fs::perms::all);
  dir.Write("secret.htm", PageTag("time_max", "1"));
  fs::permissions(dir.file("secret.htm"), fs::perms::none);
  const CliRun run = RunCli(dir, {"dump", "secret.htm"}, asUser);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "ファイルを開けません: secret.htm (アクセスが許可されていません)\n");
}

} // namespace
} // namespace zt
