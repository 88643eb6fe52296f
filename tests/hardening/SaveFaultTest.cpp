// Every writer of the program against the faults a save meets: a missing
// folder, a read-only folder, a read-only file, a full disk and a process
// killed in the middle of the write. The old file must stay byte for byte,
// the error must name the file, and no temporary file may stay behind
// (after a kill, the next save in the folder removes it once it is old).

#include "ChildProcess.h"

#include "app/config/AppConfig.h"
#include "formats/AtomicSave.h"
#include "formats/FileError.h"
#include "formats/HtmlWriter.h"
#include "formats/PathText.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"
#include "support/FileFixture.h"
#include "support/SampleDocuments.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <set>
#include <sys/stat.h>

namespace zt {
namespace {

namespace fs = std::filesystem;
using test::RunInChild;
using test::TempDir;

// Lines that differ from one save to the next.
std::vector<std::string> NumberedLines(const std::string& what, int generation, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i)
    lines.push_back(what + " " + std::to_string(generation) + "-" + std::to_string(i) + " <BR>");
  return lines;
}

void SaveProject(const std::string& path, int generation, bool encrypt) {
  StageDocument doc = test::SampleDocument(StageType::FourStage);
  doc.headerLines = NumberedLines("header", generation, 10);
  test::ScriptedDialogs dialogs;
  test::RecordingHooks hooks;
  FileContext context{dialogs, hooks, {}};
  ProjectWriteOptions options;
  options.encrypt = encrypt;
  options.password = "pw";
  if (!WriteProject(doc, path, options, context)) throw FileError("nothing written");
}

struct Writer {
  const char* name;
  const char* file;
  void (*save)(const std::string& path, int generation);
  bool ownerOnly = false; // the file is kept private to its owner (it holds a password)
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

// The writers as the editor and the command-line tool call them.
const Writer kWriters[] = {
    {"project", "stage.zpp", [](const std::string& path, int generation) { SaveProject(path, generation, false); }},
    {"encrypted project", "locked.zpp",
     [](const std::string& path, int generation) { SaveProject(path, generation, true); }},
    {"page", "game.htm",
     [](const std::string& path, int generation) {
       StageDocument doc = test::SampleDocument(StageType::MapStage);
       doc.footerLines = NumberedLines("footer", generation, 10);
       WriteTextLines(path, WriteHtml(doc, PageOptions{}));
     }},
    {"bookmark file", "stage.sri",
     [](const std::string& path, int generation) { WriteBookmarkFile(path, NumberedLines("mark,1,2", generation, 400)); }},
    {"configuration file", "zarnotool.ini",
     [](const std::string& path, int generation) {
       AppConfig config(path, ExtractFileDir(path));
       config.WriteString("recent", "file1", std::string(8000, 'x') + std::to_string(generation));
     },
     true},
    {"header or footer file", "header.htm",
     [](const std::string& path, int generation) { WriteTextLines(path, NumberedLines("<P>", generation, 400)); }},
};

// Large enough for no file of the table's writers.
constexpr rlim_t kSmallLimit = 4096;

class SaveFaultTest : public ::testing::TestWithParam<Writer> {
 protected:
  SaveFaultTest() {
    // Traversable by the ordinary user a child may become.
    fs::permissions(dir.dir(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }

  // The target in a folder of its own, saved once: the old file.
  std::string MakeOldFile(const std::string& folder) {
    fs::create_directory(dir.file(folder));
    const std::string path = dir.file(folder) + "/" + GetParam().file;
    GetParam().save(path, 1);
    old = dir.Read(folder + "/" + GetParam().file);
    return path;
  }

  // Saves again in a child prepared by `prepare`; the error it met ("" for none).
  test::ChildOutcome SaveInChild(const std::string& path, void (*prepare)()) {
    return RunInChild([&] {
      prepare();
      try {
        GetParam().save(path, 2);
      } catch (const FileError& e) {
        return std::string(e.what());
      }
      return std::string();
    });
  }

  static std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }

  void ExpectUntouched(const std::string& path, const std::string& error) {
    EXPECT_NE(error.find(path), std::string::npos) << "the error names the file: " << error;
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(Names(ExtractFileDir(path)), std::set<std::string>{GetParam().file}) << "no temporary file is left";
  }

  TempDir dir;
  std::string old;
};

TEST_P(SaveFaultTest, AFolderThatDoesNotExist) {
  const std::string path = dir.file("missing/folder/") + GetParam().file;
  try {
    GetParam().save(path, 1);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_FALSE(dir.Exists("missing"));
}

TEST_P(SaveFaultTest, AReadOnlyFolder) {
  const std::string path = MakeOldFile("ro");
  // Only the folder forbids the save: the file itself may be written by anyone.
  fs::permissions(path, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
  fs::permissions(dir.file("ro"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto outcome = SaveInChild(path, [] { test::BecomeOrdinaryUser(); });
  ExpectUntouched(path, outcome.report);
}

TEST_P(SaveFaultTest, AReadOnlyFile) {
  const std::string path = MakeOldFile("rofile");
  ::chmod(path.c_str(), 0444);
  const auto outcome = SaveInChild(path, [] {});
  ExpectUntouched(path, outcome.report);
  struct stat info{};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, GetParam().ownerOnly ? 0400u : 0444u);
}

TEST_P(SaveFaultTest, AFullDisk) {
  const std::string path = MakeOldFile("full");
  const auto outcome = SaveInChild(path, [] { test::LimitFileSize(kSmallLimit, false); });
  ExpectUntouched(path, outcome.report);
}

TEST_P(SaveFaultTest, KilledWhileWriting) {
  const std::string path = MakeOldFile("killed");
  const std::string folder = ExtractFileDir(path);
  const auto outcome = SaveInChild(path, [] { test::LimitFileSize(kSmallLimit, true); });
  ASSERT_TRUE(outcome.killed);
  EXPECT_EQ(dir.Read(std::string("killed/") + GetParam().file), old);

  // The killed save left its temporary file; a save soon after keeps it (it
  // could belong to a save still running), one a day later removes it.
  std::set<std::string> left = Names(folder);
  left.erase(GetParam().file);
  ASSERT_EQ(left.size(), 1u);
  const std::string stale = *left.begin();
  EXPECT_TRUE(IsTemporarySaveName(stale)) << stale;
  GetParam().save(path, 3);
  EXPECT_TRUE(fs::exists(folder + stale));

  const auto twoDaysAgo = fs::last_write_time(folder + stale) - std::chrono::hours(48);
  fs::last_write_time(folder + stale, twoDaysAgo);
  GetParam().save(path, 4);
  EXPECT_EQ(Names(folder), std::set<std::string>{GetParam().file});
}

TEST_P(SaveFaultTest, ASaveThatSucceedsKeepsTheFileMode) {
  const std::string path = MakeOldFile("mode");
  ::chmod(path.c_str(), 0604);
  GetParam().save(path, 2);
  EXPECT_NE(dir.Read(std::string("mode/") + GetParam().file), old);
  struct stat info{};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, GetParam().ownerOnly ? 0600u : 0604u);
  EXPECT_EQ(Names(ExtractFileDir(path)), std::set<std::string>{GetParam().file});
}

std::string WriterName(const ::testing::TestParamInfo<Writer>& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveFaultTest, ::testing::ValuesIn(kWriters), WriterName);

// A project and its bookmark file are one save: neither replaces its old
// file unless both new ones are complete.
class ProjectWithBookmarks : public ::testing::Test {
 protected:
  ProjectWithBookmarks() {
    doc.bookmarks = NumberedLines("mark,1,2", 1, 10000);
    Save();
    oldProject = fx.folder.Read("a.zpp");
    oldBookmarks = fx.folder.Read("a.sri");
    doc.SetText(ParamId::url1, "changed");
    doc.bookmarks = NumberedLines("mark,1,2", 2, 10000);
  }
  void Save() { WriteProject(doc, fx.folder.file("a.zpp"), {}, fx.context); }
  void ExpectBothAsTheyWere() {
    EXPECT_EQ(fx.folder.Read("a.zpp"), oldProject);
    EXPECT_EQ(fx.folder.Read("a.sri"), oldBookmarks);
  }

  test::FileFixture fx;
  StageDocument doc = test::SampleDocument(StageType::FourStage);
  std::string oldProject, oldBookmarks;
};

TEST_F(ProjectWithBookmarks, ABookmarkFileThatCannotBeWritten) {
  ::chmod(fx.folder.file("a.sri").c_str(), 0444);
  try {
    Save();
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(fx.folder.file("a.sri")), std::string::npos) << e.what();
  }
  ExpectBothAsTheyWere();
  for (const auto& entry : fs::directory_iterator(fx.folder.dir()))
    EXPECT_FALSE(IsTemporarySaveName(entry.path().filename().string()));
}

TEST_F(ProjectWithBookmarks, KilledWhileTheBookmarkFileIsWritten) {
  // The limit lets the project through and stops the larger bookmark file.
  ASSERT_LT(oldProject.size(), oldBookmarks.size() / 2);
  const rlim_t limit = oldBookmarks.size() / 2;
  const auto outcome = RunInChild([&] {
    test::LimitFileSize(limit, true);
    Save();
    return std::string();
  });
  ASSERT_TRUE(outcome.killed);
  ExpectBothAsTheyWere();
}

} // namespace
} // namespace zt
