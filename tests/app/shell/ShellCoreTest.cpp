/*
 * Unit tests for the shell's helpers that need no window. ProjectKindLabel turns a project's first
 * lines into a kind label. ListQuickSaves and PrepareQuickSavePath list the quick save folder and
 * make it when a save needs it. QuickSaveFolder ends a folder path with a separator. ParseLinks
 * and ReadLinkFile read the link list as caption/target line pairs.
 */
#include "app/shell/core/LinkList.h"
#include "app/shell/core/ProjectKind.h"
#include "app/shell/core/QuickSaveFolder.h"
#include "document/Cp932Codec.h"
#include "formats/FileError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zt {
namespace {

using Lines = std::vector<std::string>;

// Only a fourth line that is exactly "0", "1" or "2" names a kind. Every other case, including too
// few lines, " 1" with a leading space, the value "3" or no lines at all, gives the encrypted
// label.
TEST(ProjectKind, TheFourthLineNamesTheType) {
  const struct {
    Lines lines;
    std::string kind;
  } cases[] = {
      {{"#File Version", "3", "#1ステージ", "0", "..."}, "1ステージ版"},
      {{"#File Version", "3", "#4ステージ", "1"}, "4ステージ版"},
      {{"#File Version", "3", "#地図版", "2"}, "地図版"},
      {{"#File Version", "3", "#1ステージ", "3"}, "暗号化されています。"},
      {{"#File Version", "3", "#1ステージ"}, "暗号化されています。"}, // three lines
      {{"#File Version", "3", "x", " 1"}, "暗号化されています。"},    // not exactly the number
      {{}, "暗号化されています。"},
      {{"\x17LOCKED\x01\x02"}, "暗号化されています。"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProjectKindLabel(c.lines), c.kind) << ::testing::PrintToString(c.lines);
}

class QuickSaveFolderTest : public ::testing::Test {
 protected:
  std::string Folder() const { return dir.dir() + "data/"; }
  void Touch(const std::string& name) const { dir.Write("data/" + name, "x"); }

  test::TempDir dir;
};

TEST_F(QuickSaveFolderTest, ListsProjectsOfBothExactCasesFoldersAndHiddenOnesSorted) {
  std::filesystem::create_directories(Folder() + "world.zpp"); // a folder is listed too
  // Only names ending in exactly ".zpp" or ".ZPP" are listed. "c.Zpp", "d.zpp.bak", "e.htm" and
  // "zpp" are dropped. ".zpp" is listed with the empty name.
  for (const char* name : {"b.zpp", "A.ZPP", ".zpp", ".hidden.zpp", "c.Zpp", "d.zpp.bak", "e.htm", "zpp"}) Touch(name);
  std::vector<std::pair<std::string, std::string>> listed;
  for (const QuickSaveEntry& entry : ListQuickSaves(Folder())) listed.emplace_back(entry.name, entry.fileName);
  // The order is byte order: "" first, then "." before upper case and upper case before lower
  // case, so "A" comes before "b".
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"", ".zpp"}, {".hidden", ".hidden.zpp"}, {"A", "A.ZPP"}, {"b", "b.zpp"}, {"world", "world.zpp"}};
  EXPECT_EQ(listed, expected);
}

TEST_F(QuickSaveFolderTest, AMissingFolderListsNothing) {
  EXPECT_TRUE(ListQuickSaves(Folder()).empty());
  EXPECT_TRUE(ListQuickSaves(dir.dir() + "no/such/").empty());
}

TEST_F(QuickSaveFolderTest, TheFolderIsMadeAtSaveTime) {
  // The missing folder is created, nested levels included, and ".zpp" is added to the name. The
  // empty name gives ".zpp".
  EXPECT_EQ(PrepareQuickSavePath(Folder() + "deep/", "stage"), Folder() + "deep/stage.zpp");
  EXPECT_TRUE(std::filesystem::is_directory(Folder() + "deep"));
  EXPECT_EQ(PrepareQuickSavePath(Folder(), ""), Folder() + ".zpp"); // the empty name
}

TEST_F(QuickSaveFolderTest, AFileInTheWayOfTheFolderIsAnError) {
  dir.Write("data", "not a folder");
  // "data" exists as a file, so the folder cannot be made and a FileError is thrown.
  EXPECT_THROW(PrepareQuickSavePath(Folder(), "x"), FileError);
}

TEST(QuickSaveFolderText, GetsItsSeparator) {
  // A separator is added only when it is missing, and the empty path stays empty.
  EXPECT_EQ(QuickSaveFolder("/p/data/"), "/p/data/");
  EXPECT_EQ(QuickSaveFolder("/p/data"), "/p/data/");
  EXPECT_EQ(QuickSaveFolder(""), "");
}

TEST(LinkList, CompletePairsInFileOrder) {
  const struct {
    Lines lines;
    std::vector<std::pair<std::string, std::string>> links;
  } cases[] = {
      {{}, {}},
      {{"only a caption"}, {}},
      {{"a", "https://a.example/", "b", "/b/file.htm"}, {{"a", "https://a.example/"}, {"b", "/b/file.htm"}}},
      {{"a", "x", "b", "y", "dangling"}, {{"a", "x"}, {"b", "y"}}},
      {{"", ""}, {{"", ""}}},
  };
  // Lines are read in pairs, caption then target, in file order. An odd last line is dropped and
  // empty strings still form a pair.
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> links;
    for (const Link& link : ParseLinks(c.lines)) links.emplace_back(link.caption, link.target);
    EXPECT_EQ(links, c.links) << ::testing::PrintToString(c.lines);
  }
}

TEST(LinkList, TheFileIsShiftJisAndMayBeMissing) {
  test::TempDir dir;
  // The file is written in Shift JIS with CRLF line ends. It reads back as UTF-8 text without the
  // CR, and "余り" is dropped as the dangling third line. A missing file and an empty file both give
  // no links.
  dir.Write("link.txt", Sjis("マニュアル\r\nhelp/index.htm\r\n余り\r\n"));
  const auto links = ReadLinkFile(dir.file("link.txt"));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].caption, "マニュアル");
  EXPECT_EQ(links[0].target, "help/index.htm");
  EXPECT_TRUE(ReadLinkFile(dir.file("missing.txt")).empty());
  dir.Write("empty.txt", "");
  EXPECT_TRUE(ReadLinkFile(dir.file("empty.txt")).empty());
}

} // namespace
} // namespace zt
