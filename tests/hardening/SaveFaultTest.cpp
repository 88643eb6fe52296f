#include "SaveFaultTest.h"

#include "ChildProcess.h"

#include "formats/AtomicSave.h"
#include "formats/FileError.h"
#include "formats/PathText.h"
#include "formats/TextFile.h"
#include "support/CaseNames.h"

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace zt::test {

namespace fs = std::filesystem;

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

std::string WriterName(const ::testing::TestParamInfo<Writer>& info) { return TestNameFrom(info.param.name); }

std::vector<std::string> NumberedLines(const std::string& what, int generation, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i)
    lines.push_back(what + " " + std::to_string(generation) + "-" + std::to_string(i) + " <BR>");
  return lines;
}

namespace {

// Smaller than the largest file of every writer of the table.
constexpr rlim_t kSmallLimit = 4096;

// A writer of several files names the one it could not write: the error
// names the target's folder and name without its extension.
void ExpectNamed(const std::string& error, const std::string& path) {
  EXPECT_NE(error.find(ChangeFileExt(path, "")), std::string::npos) << "the error names the file: " << error;
}

std::vector<std::string> TemporaryNames(const std::map<std::string, std::string>& folder) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : folder)
    if (IsTemporarySaveName(name)) names.push_back(name);
  return names;
}

} // namespace

SaveFaultTest::SaveFaultTest() {
  // Traversable by the ordinary user a child may become.
  fs::permissions(dir.dir(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

std::string SaveFaultTest::MakeOldFile(const std::string& folder) {
  fs::create_directory(dir.file(folder));
  const std::string path = dir.file(folder) + "/" + GetParam().file;
  GetParam().save(path, 1);
  old = Contents(dir.file(folder));
  EXPECT_EQ(old.count(GetParam().file), 1u);
  return path;
}

ChildOutcome SaveFaultTest::SaveInChild(const std::string& path, void (*prepare)()) {
  return RunInChild([&] {
    prepare();
    try {
      GetParam().save(path, 2);
    } catch (const FileError& e) {
      return std::string(e.what());
    } catch (const std::exception& e) {
      return std::string("not a file error: ") + e.what();
    }
    return std::string();
  });
}

SaveFaultTest::Folder SaveFaultTest::Contents(const std::string& folder) {
  Folder files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
  return files;
}

void SaveFaultTest::ExpectUntouched(const std::string& path, const std::string& error) {
  ExpectNamed(error, path);
  EXPECT_TRUE(Contents(ExtractFileDir(path)) == old) << "the old files stay as they were, and nothing else is there";
}

TEST_P(SaveFaultTest, AFolderThatDoesNotExist) {
  const std::string path = dir.file("missing/folder/") + GetParam().file;
  if (!GetParam().makesFolder) {
    try {
      GetParam().save(path, 1);
      FAIL() << "no error";
    } catch (const FileError& e) {
      ExpectNamed(e.what(), path);
    }
    EXPECT_FALSE(dir.Exists("missing"));
    return;
  }
  GetParam().save(path, 1);
  EXPECT_TRUE(dir.Exists("missing/folder/" + GetParam().file));

  // One that cannot be made: the error names it, and nothing is made.
  fs::create_directory(dir.file("ro"));
  fs::permissions(dir.file("ro"),
                  fs::perms::all & ~fs::perms::owner_write & ~fs::perms::group_write & ~fs::perms::others_write);
  const auto outcome = SaveInChild(dir.file("ro/missing/") + GetParam().file, [] { BecomeOrdinaryUser(); });
  EXPECT_NE(outcome.report.find(dir.file("ro/missing")), std::string::npos) << outcome.report;
  EXPECT_FALSE(dir.Exists("ro/missing"));
}

TEST_P(SaveFaultTest, AReadOnlyFolder) {
  const std::string path = MakeOldFile("ro");
  // Only the folder forbids the save: the files themselves may be written by anyone.
  for (const auto& [name, bytes] : old) ::chmod((dir.file("ro/") + name).c_str(), 0666);
  fs::permissions(dir.file("ro"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto outcome = SaveInChild(path, [] { BecomeOrdinaryUser(); });
  ExpectUntouched(path, outcome.report);
}

TEST_P(SaveFaultTest, AReadOnlyFile) {
  const std::string path = MakeOldFile("rofile");
  ::chmod(path.c_str(), 0444);
  const auto outcome = SaveInChild(path, [] {});
  ExpectUntouched(path, outcome.report);
  struct stat info {};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, GetParam().ownerOnly ? 0400u : 0444u);
}

TEST_P(SaveFaultTest, AFullDisk) {
  const std::string path = MakeOldFile("full");
  const auto outcome = SaveInChild(path, [] { LimitFileSize(kSmallLimit, false); });
  ExpectUntouched(path, outcome.report);
}

TEST_P(SaveFaultTest, KilledWhileWriting) {
  const std::string path = MakeOldFile("killed");
  const std::string folder = ExtractFileDir(path);
  const auto outcome = SaveInChild(path, [] { LimitFileSize(kSmallLimit, true); });
  ASSERT_TRUE(outcome.killed);

  // The killed save left its temporary files and nothing else changed; no
  // file there holds the content of a project in plain text when the
  // project is saved encrypted.
  Folder now = Contents(folder);
  const std::vector<std::string> stale = TemporaryNames(now);
  ASSERT_FALSE(stale.empty());
  for (const std::string& name : stale) {
    if (GetParam().encrypted) {
      EXPECT_EQ(now[name].find("#File Version"), std::string::npos) << name;
    }
    now.erase(name);
  }
  EXPECT_TRUE(now == old);

  // A save soon after keeps them (they could belong to a save still
  // running), one a day later removes them.
  GetParam().save(path, 3);
  for (const std::string& name : stale) EXPECT_TRUE(fs::exists(folder + name)) << name;
  for (const std::string& name : stale)
    fs::last_write_time(folder + name, fs::last_write_time(folder + name) - std::chrono::hours(48));
  GetParam().save(path, 4);
  EXPECT_TRUE(TemporaryNames(Contents(folder)).empty());
}

TEST_P(SaveFaultTest, ASaveThatSucceedsKeepsTheFileMode) {
  const std::string path = MakeOldFile("mode");
  ::chmod(path.c_str(), 0604);
  GetParam().save(path, 2);
  const Folder now = Contents(ExtractFileDir(path));
  EXPECT_NE(now.at(GetParam().file), old.at(GetParam().file));
  struct stat info {};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, GetParam().ownerOnly ? 0600u : 0604u);
  EXPECT_TRUE(TemporaryNames(now).empty());
  EXPECT_EQ(now.size(), old.size());
}

} // namespace zt::test
