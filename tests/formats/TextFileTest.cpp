/*
 * Checks the low-level file helpers. Text files are written with CR LF endings, and a file is
 * replaced through a temporary that leaves nothing behind on success or on failure. Temporaries
 * left by killed saves are swept out once they are a day old. Document reads refuse files over a
 * size limit before reading them. A copy never replaces an existing file.
 */
#include "formats/TextFile.h"

#include "formats/AtomicSave.h"
#include "formats/DocumentFile.h"
#include "formats/FileError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace zt {
namespace {

using test::TempDir;

// Counts every entry in the folder, temporaries included, so a leftover temporary shows up as an
// extra file.
std::size_t FilesIn(const TempDir& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.dir())) ++n;
  return n;
}

TEST(TextFile, LinesEndWithCrLf) {
  TempDir dir;
  // The last line also ends with CR LF, and the empty middle line survives the read back.
  WriteTextLines(dir.file("a.txt"), {"one", "", "three"});
  EXPECT_EQ(dir.Read("a.txt"), "one\r\n\r\nthree\r\n");
  EXPECT_EQ(ReadTextLines(dir.file("a.txt")), (std::vector<std::string>{"one", "", "three"}));
}

TEST(TextFile, ReplacingAFileLeavesNoTemporaryBehind) {
  TempDir dir;
  dir.Write("a.txt", "old");
  WriteFileAtomically(dir.file("a.txt"), "new");
  EXPECT_EQ(dir.Read("a.txt"), "new");
  EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(TextFile, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  dir.Write("a.txt", "old content");
  // Limit the size of files this process may write, so the write fails half way.
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Only the soft limit is lowered, to 100 bytes, far below the 100000 bytes written below.
  struct rlimit small = saved;
  small.rlim_cur = 100;
  // Without ignoring SIGXFSZ, going over the limit would kill the test process instead of making
  // the write fail.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool failed = false;
  try {
    WriteFileAtomically(dir.file("a.txt"), std::string(100000, 'x'));
  } catch (const FileError&) {
    failed = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(failed);
  EXPECT_EQ(dir.Read("a.txt"), "old content");
  EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(TextFile, NamesUpToTheLongestTheFolderAllows) {
  TempDir dir;
  // A 255-byte name is at the common file name limit, so this works only if the save needs no
  // longer name for its temporary.
  for (const std::size_t length : {std::size_t{249}, std::size_t{255}}) {
    const std::string name = std::string(length - 4, 'n') + ".htm";
    WriteFileAtomically(dir.file(name), "page");
    EXPECT_EQ(dir.Read(name), "page") << length;
  }
}

TEST(TextFile, TemporaryFilesOfKilledSavesGoWhenTheyAreADayOld) {
  TempDir dir;
  const auto now = std::filesystem::file_time_type::clock::now();
  const struct {
    const char* name;
    std::chrono::hours age;
    bool removed;
  } files[] = {
      {".zt-Ab3xY9.tmp", std::chrono::hours(25), true},
      {".zt-Ab3xY8.tmp", std::chrono::hours(23), false}, // perhaps a save still running
      {".zt-Ab3xY.tmp", std::chrono::hours(48), false},  // not the pattern
      {"zt-Ab3xY9.tmp", std::chrono::hours(48), false},
      {".zt-Ab3-Y9.tmp", std::chrono::hours(48), false},
      {"a.htm.Ab3xY9", std::chrono::hours(48), false},
  };
  for (const auto& file : files) {
    dir.Write(file.name, "x");
    std::filesystem::last_write_time(dir.file(file.name), now - file.age);
  }
  // Saving any file in the folder is what sweeps out the old temporaries.
  WriteFileAtomically(dir.file("a.htm"), "new");
  // Only the first entry is swept: it has the leading dot, six letters or digits and .tmp, and is
  // over 24 hours old.
  for (const auto& file : files) EXPECT_EQ(dir.Exists(file.name), !file.removed) << file.name;
  EXPECT_TRUE(IsTemporarySaveName(".zt-Ab3xY9.tmp"));
  EXPECT_FALSE(IsTemporarySaveName(".zt-Ab3xY.tmp"));
}

TEST(TextFile, DocumentsLargerThanTheLimitAreRefusedBeforeTheyAreRead) {
  TempDir dir;
  for (const std::size_t size : {kMaxDocumentBytes, kMaxDocumentBytes + 1}) {
    // Sparse: the size is known without writing the bytes.
    dir.Write("big.htm", "");
    // resize_file makes the file sparse, so a file one byte past the limit costs no disk writes.
    std::filesystem::resize_file(dir.file("big.htm"), size);
    if (size <= kMaxDocumentBytes) {
      // A file exactly at the limit is still read in full.
      EXPECT_EQ(ReadDocumentBytes(dir.file("big.htm")).size(), size);
      continue;
    }
    try {
      ReadDocumentBytes(dir.file("big.htm"));
      FAIL() << "no error";
    } catch (const FileError& e) {
      // The message names the limit and the file's path.
      EXPECT_EQ(std::string(e.what()), "ファイルが大きすぎます (16MBまで): " + dir.file("big.htm"));
    }
  }
}

TEST(TextFile, Errors) {
  TempDir dir;
  EXPECT_THROW(ReadFileBytes(dir.file("missing")), FileError);
  EXPECT_THROW(WriteFileAtomically(dir.file("no/such/folder/a.txt"), "x"), FileError);
}

TEST(TextFile, CopyNeverOverwrites) {
  TempDir dir;
  dir.Write("from", "data");
  EXPECT_TRUE(CopyFileNoOverwrite(dir.file("from"), dir.file("to")));
  EXPECT_EQ(dir.Read("to"), "data");
  dir.Write("from", "newer");
  EXPECT_FALSE(CopyFileNoOverwrite(dir.file("from"), dir.file("to")));
  EXPECT_EQ(dir.Read("to"), "data");
  // A missing source also gives false, and no destination is created.
  EXPECT_FALSE(CopyFileNoOverwrite(dir.file("missing"), dir.file("x")));
  // Only "from" and "to" exist, so the failed copies left no stray files.
  EXPECT_EQ(FilesIn(dir), 2u);
}

} // namespace
} // namespace zt
