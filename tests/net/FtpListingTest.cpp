/*
 * Table tests for the FTP listing parsers and the row builder. They cover single LIST lines in
 * Unix and DOS styles, MLSD fact lines, whole listings split at line ends, and the order, size
 * text and icons of rows built from entries. Each case pairs an input with the expected entry, or
 * nullopt when the line is not an entry.
 */
#include "net/core/FtpListing.h"
#include "net/core/FtpListingRows.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(FtpListing, ListLines) {
  struct Case {
    const char* line;
    std::optional<FtpEntry> entry;
  };
  // In Unix lines the name is everything after the time-or-year column, blanks included, and a
  // link keeps only the part before " -> ". Directories get size 0 whatever the size column says
  // (4096 gives 0). The size column must be all digits. DOS lines take either <DIR> or digits,
  // after dates with two- or four-digit years.
  const Case cases[] = {
      {"-rw-r--r--   1 owner group      1024 Jan 01 12:00 title.gif", FtpEntry{"title.gif", kFtpNormal, 1024}},
      {"drwxr-xr-x   2 owner group      4096 Dec 31  2019 pictures", FtpEntry{"pictures", kFtpDirectory, 0}},
      // Names keep their inner and trailing blanks; owner/group columns vary.
      {"-rw-r--r-- 1 500 0 7 Mar  3 09:15 my  page.html ", FtpEntry{"my  page.html ", kFtpNormal, 7}},
      {"-rw-r--r-- 1 owner 77 May 5 2021 nogroup.txt", FtpEntry{"nogroup.txt", kFtpNormal, 77}},
      // A name that looks like the date columns stays whole.
      {"-rw-r--r-- 1 o g 5 Jun 1 10:00 Jun 1 10:00", FtpEntry{"Jun 1 10:00", kFtpNormal, 5}},
      {"lrwxrwxrwx 1 o g 11 Feb 2 2020 link.htm -> target.htm", FtpEntry{"link.htm", kFtpNormal, 11}},
      // Not writable by the owner: read-only, for directories too.
      {"-r--r--r-- 1 o g 3 Feb 2 2020 locked.txt", FtpEntry{"locked.txt", kFtpReadOnly, 3}},
      {"dr-xr-xr-x 2 o g 0 Feb 2 2020 sealed", FtpEntry{"sealed", kFtpDirectory | kFtpReadOnly, 0}},
      {"drwxr-xr-x 2 o g 0 Feb 2 2020 ..", FtpEntry{"..", kFtpDirectory, 0}},
      {"01-31-20  09:15PM       <DIR>          old stuff", FtpEntry{"old stuff", kFtpDirectory, 0}},
      {"2020-01-31  21:15            123456 page.htm", FtpEntry{"page.htm", kFtpNormal, 123456}},
      {"01-31-20  09:15PM            123456 page.htm", FtpEntry{"page.htm", kFtpNormal, 123456}},
      {"total 12", std::nullopt},
      {"", std::nullopt},
      {"-rw-r--r-- 1 o g notanumber Jan 1 12:00 x", std::nullopt},
      {"-rw-r--r-- 1 o g 5 Jan 1 12:00", std::nullopt},
      {"garbage line", std::nullopt},
      {"01-31-20  09:15PM  12a page.htm", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseListLine(c.line), c.entry) << c.line;
}

TEST(FtpListing, MlsdLines) {
  struct Case {
    const char* line;
    std::optional<FtpEntry> entry;
  };
  // Fact names are matched case-insensitively (Type=DIR). cdir becomes "." and pdir becomes "..".
  // Empty and unknown facts are ignored. The name follows the first "; " and keeps its trailing
  // blank. A slink type counts as a file, while a device type or a missing name gives no entry.
  const Case cases[] = {
      {"type=file;size=1024;modify=20200101120000; title.gif", FtpEntry{"title.gif", kFtpNormal, 1024}},
      {"Type=DIR;Modify=20200101120000; my pictures", FtpEntry{"my pictures", kFtpDirectory, 0}},
      {"type=cdir;perm=el; /www", FtpEntry{".", kFtpDirectory, 0}},
      {"type=pdir;perm=el; /", FtpEntry{"..", kFtpDirectory, 0}},
      {"size=9;type=file;;odd; a b ", FtpEntry{"a b ", kFtpNormal, 9}},
      {"type=OS.unix=slink:/x;size=4; link", FtpEntry{"link", kFtpNormal, 4}},
      {"type=OS.unix=chr-1/3; null", std::nullopt},
      {"type=file;size=3;", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMlsdLine(c.line), c.entry) << c.line;
}

TEST(FtpListing, WholeListingsSkipWhatIsNoEntry) {
  // Lines end in either CR LF or bare LF. The "total" line and the empty line are dropped, leaving
  // two entries.
  const std::string list = "total 2\r\n-rw-r--r-- 1 o g 1 Jan 1 12:00 a.gif\r\n\r\ndrwxr-xr-x 2 o g 0 Jan 1 12:00 d\n";
  const auto entries = ParseListing(list, false);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "a.gif");
  EXPECT_EQ(entries[1].name, "d");
  EXPECT_TRUE(ParseListing("", false).empty());
  EXPECT_TRUE(ParseListing("", true).empty());
  // The second argument selects MLSD parsing. A last line with no line end is still counted.
  EXPECT_EQ(ParseListing("type=file;size=2; x\r\ntype=dir; y", true).size(), 2u);
}

// Directories go in front, in arrival order after earlier directories, while files keep server
// order behind them. "." is dropped and ".." kept. Extensions are lower-cased (Page.HTML gives
// .html), and a name without one gets an empty extension and the Unknown icon.
TEST(FtpListingRows, DirectoriesInFrontFilesAfterInServerOrder) {
  FtpListingRows rows;
  rows.Add({".", kFtpDirectory, 0});
  rows.Add({"Page.HTML", kFtpNormal, 2048});
  rows.Add({"b", kFtpDirectory, 0});
  rows.Add({"..", kFtpDirectory, 0});
  rows.Add({"README", kFtpNormal, 0});
  rows.Add({"sealed", kFtpDirectory | kFtpReadOnly, 0});
  const std::vector<FtpListingRow> expected = {
      {"b", "<DIR>", "<DIR>", FtpIcon::Folder},       {"..", "<DIR>", "<DIR>", FtpIcon::Folder},
      {"Page.HTML", "2048B", ".html", FtpIcon::Text}, {"README", "0B", "", FtpIcon::Unknown},
      {"sealed", "0B", "", FtpIcon::Unknown},
  };
  EXPECT_EQ(rows.rows(), expected);
  EXPECT_TRUE(rows.rows()[0].IsDirectory());
  EXPECT_FALSE(rows.rows()[4].IsDirectory());

  rows.Clear();
  rows.Add({"x.gif", kFtpNormal, 1});
  rows.Add({"d", kFtpDirectory, 0});
  // After Clear, the insert position for directories starts again at the top, so "d" goes ahead of
  // "x.gif".
  EXPECT_EQ(rows.rows()[0].name, "d"); // the directory count starts again
}

TEST(FtpListingRows, IconsByExtension) {
  struct Case {
    const char* extension;
    FtpIcon icon;
  };
  // Extensions are passed with their leading dot. .gif and a bare "." map to Document, while an
  // empty extension maps to Unknown.
  const Case cases[] = {
      {".txt", FtpIcon::Text},  {".text", FtpIcon::Text},      {".htm", FtpIcon::Text},   {".html", FtpIcon::Text},
      {".php", FtpIcon::Php},   {".phps", FtpIcon::Php},       {".phtml", FtpIcon::Php},  {".phtm", FtpIcon::Php},
      {".xml", FtpIcon::Xml},   {".css", FtpIcon::StyleSheet}, {".vbs", FtpIcon::Script}, {".js", FtpIcon::Script},
      {".asp", FtpIcon::Asp},   {".mid", FtpIcon::Music},      {".wav", FtpIcon::Music},  {".wave", FtpIcon::Music},
      {".mp3", FtpIcon::Music}, {".gif", FtpIcon::Document},   {".", FtpIcon::Document},  {"", FtpIcon::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(IconForExtension(c.extension), c.icon) << c.extension;
}

} // namespace
} // namespace zt
