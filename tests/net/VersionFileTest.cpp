#include "net/core/VersionFile.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(ReadVersionFile, Table) {
  struct Case {
    const char* name;
    std::string text;
    VersionInfo info;
  } cases[] = {
      {"all sections",
       "The Newest\r\n2.60\r\nhttp://x/dl.zip\r\nVersion Info\r\n2.60\r\nfaster\r\nInfo\r\nk1\r\nv1\r\nk2\r\nv2\r\nEnd\r\n",
       {"2.60", "http://x/dl.zip", "2.60", "faster", Pairs{{"k1", "v1"}, {"k2", "v2"}}}},
      {"LF and CR line ends", "The Newest\n2.57\rhttp://d\nEnd", {"2.57", "http://d", "", "", {}}},
      {"lines after End are ignored", "End\r\nThe Newest\r\n9\r\nu\r\n", {}},
      {"without End read to the last line", "Info\nk\nv\nk2", {"", "", "", "", Pairs{{"k", "v"}}}},
      // Data lines awaited by a section are data, even when they read as markers.
      {"marker words as data",
       "The Newest\nInfo\nVersion Info\nInfo\nk\nv\nEnd\n",
       {"Info", "Version Info", "", "", Pairs{{"k", "v"}}}},
      // ... but only where an earlier rule awaits them: a value reading
      // "Info" or "The Newest" is a marker again.
      {"later sections' data lines are markers",
       "Info\nk\nInfo\nk2\nv2\nVersion Info\nThe Newest\n4\nu\n",
       {"4", "u", "", "", Pairs{{"k2", "v2"}}}},
      {"End stops even where data is awaited", "The Newest\nEnd\n2.6\n", {}},
      {"other lines are ignored", "hello\n<html>\nThe Newest\n3\nu\nnoise\n", {"3", "u", "", "", {}}},
      // Markers are compared whole and exactly.
      {"markers compared exactly", "the newest\n1\nThe Newest \n2\nInfo\n", {}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    const VersionInfo info = ReadVersionFile(c.text);
    EXPECT_EQ(info.newest, c.info.newest) << c.name;
    EXPECT_EQ(info.downloadUrl, c.info.downloadUrl) << c.name;
    EXPECT_EQ(info.firstNote, c.info.firstNote) << c.name;
    EXPECT_EQ(info.secondNote, c.info.secondNote) << c.name;
    EXPECT_EQ(info.pairs, c.info.pairs) << c.name;
  }
}

TEST(ReadVersionFile, NoteAndNotice) {
  VersionInfo info = ReadVersionFile("Version Info\n2.60\nfixes\n");
  EXPECT_EQ(VersionNote(info), "- ver.2.60 : fixes");
  EXPECT_EQ(VersionNote(VersionInfo{}), "- ver. : ");
  EXPECT_FALSE(AnnouncesOtherVersion(info, "2.56")); // no newest version read
  info.newest = "2.56";
  EXPECT_FALSE(AnnouncesOtherVersion(info, "2.56"));
  info.newest = "2.5";
  EXPECT_TRUE(AnnouncesOtherVersion(info, "2.56")); // plain text comparison: any other text
}

} // namespace
} // namespace zt
