// zarnotool-cli ends every failure with a message and exit code 1, cleans up
// after itself, and never reports a failure as success.

#include "CliRunner.h"

#include "formats/AtomicSave.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace zt {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::PageTag;
using test::RunCli;
using test::TempDir;

class FailureReportTest : public ::testing::Test {
 protected:
  FailureReportTest() {
    dir.Write("four.htm", PageTag("scroll_mode_s", "2") + PageTag("time_max", "90"));
    EXPECT_EQ(RunCli(dir, {"convert", "four.htm", "one.zpp"}).exitCode, 0);
  }

  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.dir()))
      if (IsTemporarySaveName(entry.path().filename().string())) names.push_back(entry.path().filename().string());
    return names;
  }

  TempDir dir;
};

TEST_F(FailureReportTest, NamesThatAreNotUtf8) {
  // The log line "opened : " holds the name as it is; the working folder goes.
  fs::create_directory(dir.file("work"));
  const std::string name = "\xFF\xFE.zpp";
  fs::copy_file(dir.file("one.zpp"), dir.file(name));
  const CliRun run = RunCli(dir, {"dump", name}, "TMPDIR=" + test::ShellQuote(dir.file("work")));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["log"][0], "opened : \xEF\xBF\xBD\xEF\xBF\xBD.zpp");
  EXPECT_TRUE(fs::is_empty(dir.file("work")));
}

TEST_F(FailureReportTest, FailuresThatOnceLookedLikeSuccess) {
  dir.Write("old.zpp", "old");
  dir.Write("old.htm", "old");
  dir.Write("hello.zpp", "hello\r\n");
  dir.Write("page.zpp", "<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n");
  ASSERT_EQ(RunCli(dir, {"convert", "one.zpp", "locked.zpp", "--encrypt", "pw"}).exitCode, 0);
  const struct {
    std::vector<std::string> words;
    int exitCode;
    std::string message; // the first line of standard error
  } cases[] = {
      {{"convert", "one.zpp", "old.zpp", "--encrypt", ""}, 1, "パスワードが空です。パスワードを入力してください。"},
      {{"dump", "locked.zpp", "--password", ""}, 1, "パスワードが違います"},
      {{"dump", "hello.zpp"}, 1, "プロジェクトファイルではありません: hello.zpp"},
      {{"dump", "page.zpp"}, 1, "プロジェクトファイルではありません: page.zpp"},
      {{"convert", "four.htm", "old.htm", "--encrypt", "pw"},
       2,
       "zarnotool-cli convert: --encrypt needs a project output (.zpp): a game page is never encrypted"},
      {{"convert", "four.htm", "out.cmd"}, 1, "「.cmd」形式では保存できません。拡張子を「.zpp」にしてください。"},
      {{"convert", "four.htm", "out.CMD"}, 1, "「.cmd」形式では保存できません。拡張子を「.zpp」にしてください。"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(dir, c.words);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.words[1] << " " << c.words[2];
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    EXPECT_TRUE(run.out.empty()) << run.out.substr(0, 200);
  }
  EXPECT_EQ(dir.Read("old.zpp"), "old");
  EXPECT_EQ(dir.Read("old.htm"), "old");
  EXPECT_FALSE(dir.Exists("out.cmd"));
  EXPECT_FALSE(dir.Exists("out.CMD"));
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(FailureReportTest, ReadErrorsAreCountedOnStandardError) {
  // The read goes on past its errors (the editor's "continue"), so the exit
  // code stays 0, but the count of the log's error lines is told.
  CliRun run = RunCli(dir, {"dump", "four.htm"});
  EXPECT_EQ(run.exitCode, 0);
  std::size_t errors = 0;
  const auto json = nlohmann::json::parse(run.out);
  for (const auto& line : json["log"])
    if (line.get<std::string>().rfind("エラー", 0) == 0) ++errors;
  EXPECT_GT(errors, 0u);
  EXPECT_EQ(run.err, "four.htm: " + std::to_string(errors) + " error(s) while reading; the read went on\n");
  run = RunCli(dir, {"convert", "four.htm", "out.htm"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "four.htm: " + std::to_string(errors) + " error(s) while reading; the read went on\n");
  run = RunCli(dir, {"convert", "out.htm", "again.htm"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
}

TEST_F(FailureReportTest, AReadOnlyOutputIsNotReplaced) {
  for (const char* out : {"ro.htm", "ro.zpp"}) {
    dir.Write(out, "keep");
    ::chmod(dir.file(out).c_str(), 0444);
    const CliRun run = RunCli(dir, {"convert", "four.htm", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(std::string("書き込み禁止のファイルには保存できません: ") + out), std::string::npos)
        << run.err;
    EXPECT_EQ(dir.Read(out), "keep");
    struct stat info {};
    ::stat(dir.file(out).c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
  }
}

TEST_F(FailureReportTest, LongOutputNames) {
  for (const std::size_t length : {std::size_t{249}, std::size_t{255}}) {
    const std::string name = std::string(length - 4, 'p') + ".htm";
    const CliRun run = RunCli(dir, {"convert", "one.zpp", name});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(dir.Exists(name));
  }
}

TEST_F(FailureReportTest, ASaveKilledByTheFileSizeLimit) {
  // The shell's file-size limit kills the tool in the middle of its save: the
  // old file stays, and the temporary file left has the one pattern that a
  // later save removes when it is a day old.
  dir.Write("out.htm", "old");
  const CliRun run = RunCli(dir, {"convert", "one.zpp", "out.htm"}, "ulimit -c 0 && ulimit -f 8 &&");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(dir.Read("out.htm"), "old");
  const std::vector<std::string> left = TemporaryFiles();
  ASSERT_EQ(left.size(), 1u);
  fs::last_write_time(dir.file(left[0]), fs::last_write_time(dir.file(left[0])) - std::chrono::hours(25));
  ASSERT_EQ(RunCli(dir, {"convert", "one.zpp", "out.htm"}).exitCode, 0);
  EXPECT_TRUE(TemporaryFiles().empty());
  EXPECT_NE(dir.Read("out.htm"), "old");
}

} // namespace
} // namespace zt
