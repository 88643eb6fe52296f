/*
 * These tests cover AppConfig, a settings store that reads and writes an INI file through keys::
 * constants and is given the file's path and the program folder. A missing file, a missing key, or
 * a value that is not a number reads as a typed default, and reading never creates the file. Each
 * Write goes straight to the file, in Shift-JIS with CR LF and owner-only permissions, and each
 * Read consults the file again. Relative paths resolve against the program folder. PageOptionsNow
 * and FileSettingsNow snapshot the settings for the file formats.
 */
#include "app/config/AppConfig.h"

#include "document/Cp932Codec.h"
#include "formats/FileError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zt {
namespace {

using test::TempDir;

class AppConfigTest : public ::testing::Test {
 protected:
  TempDir dir;
  // The program folder is the temp folder, and its name ends in a slash, so defaults like "html/"
  // are appended to it directly.
  AppConfig config{dir.file("zarnotool.ini"), dir.dir()};
};

TEST_F(AppConfigTest, MissingFileGivesTheDefaults) {
  EXPECT_TRUE(config.Read(keys::kTitleFilename));
  EXPECT_FALSE(config.Read(keys::kTitleFullpath));
  EXPECT_EQ(config.Read(keys::kWindowWidth), 840);
  EXPECT_EQ(config.Read(keys::kWindowHeight), 576);
  EXPECT_EQ(config.Read(keys::kGridType), 3);
  EXPECT_EQ(config.Read(keys::kFontColour), 255);
  EXPECT_EQ(config.Read(keys::kTheme), "Default");
  EXPECT_EQ(config.Read(keys::kHtmlDir), dir.dir() + "html/");
  EXPECT_EQ(config.Read(keys::kHtmlHeader), dir.dir() + "header.htm");
  EXPECT_EQ(config.Read(keys::kTestPlayPage), dir.dir() + "html/testplay.htm");
  EXPECT_EQ(config.Read(keys::kDataDir), dir.dir() + "data/");
  EXPECT_EQ(config.Read(keys::kHtmlExt), "*.htm;*.html");
  EXPECT_EQ(config.Read(keys::kFtpPort), 21);
  EXPECT_FALSE(dir.Exists("zarnotool.ini")); // reading never creates the file
}

TEST_F(AppConfigTest, TheTwoDefaultsOfAutoReload) {
  // The dialog key's value is what kAutoReload reads once it is written; only their defaults
  // differ.
  EXPECT_EQ(config.Read(keys::kAutoReload), 1);
  EXPECT_EQ(config.Read(keys::kAutoReloadInDialog), 0);
  config.Write(keys::kAutoReloadInDialog, 0);
  EXPECT_EQ(config.Read(keys::kAutoReload), 0);
}

TEST_F(AppConfigTest, WritesReachTheFileAtOnce) {
  // Booleans are stored as 1 or 0 under their section, here [map].
  config.Write(keys::kMini, true);
  config.Write(keys::kWindowPosX, -12);
  config.Write(keys::kHtmlDir, "/ホーム/html/");
  const std::string text = dir.Read("zarnotool.ini");
  EXPECT_NE(text.find("[map]\r\nmini=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("window_pos_x=-12"), std::string::npos);
  EXPECT_NE(text.find("html_dir=" + Sjis("/ホーム/html/")), std::string::npos); // Shift-JIS in the file
  // A second instance on the same file reads back the values written, with the Shift-JIS path
  // decoded to UTF-8.
  const AppConfig again(dir.file("zarnotool.ini"), dir.dir());
  EXPECT_TRUE(again.Read(keys::kMini));
  EXPECT_EQ(again.Read(keys::kWindowPosX), -12);
  EXPECT_EQ(again.Read(keys::kHtmlDir), "/ホーム/html/");
}

TEST_F(AppConfigTest, TheFileHoldingThePasswordIsPrivateToItsOwner) {
  // Returns only the permission bits of the config file.
  const auto mode = [&] {
    struct stat info {};
    EXPECT_EQ(::stat(dir.file("zarnotool.ini").c_str(), &info), 0);
    return info.st_mode & 0777;
  };
  // Made new under a permissive mask, and rewritten after it was opened up by hand.
  const mode_t mask = ::umask(022);
  // Under umask 022 a new file would normally get 0644, but the file that holds the password is
  // made 0600.
  config.Write(keys::kFtpPassword, "secret");
  EXPECT_EQ(mode(), 0600u);
  ::chmod(dir.file("zarnotool.ini").c_str(), 0644);
  // Any later write brings the mode back to 0600, even after the file was opened up.
  config.Write(keys::kFtpServer, "ftp.example.org");
  EXPECT_EQ(mode(), 0600u);
  ::umask(mask);
  EXPECT_EQ(AppConfig(dir.file("zarnotool.ini"), dir.dir()).Read(keys::kFtpPassword), "secret");
  // The mask of the program is left as it was.
  EXPECT_EQ(::umask(mask), mask);
}

TEST_F(AppConfigTest, ValuesThatAreNoNumbersReadAsTheDefault) {
  // "dotted" and "yes" are not numbers, so those keys read their defaults: 3 and false.
  dir.Write("zarnotool.ini", "[map]\r\ngrid_type=dotted\r\nmini=yes\r\ngrid=0\r\nview_info=0\r\nview_num=2\r\n");
  EXPECT_EQ(config.Read(keys::kGridType), 3);
  EXPECT_FALSE(config.Read(keys::kMini));
  EXPECT_FALSE(config.Read(keys::kGrid));
  EXPECT_FALSE(config.Read(keys::kViewInfo));
  EXPECT_TRUE(config.Read(keys::kViewNum)); // any number but 0 is true
}

TEST_F(AppConfigTest, ChangesMadeByHandAreSeen) {
  config.Write(keys::kGrid, true);
  // Replacing the file behind the instance's back changes what the next Read returns, with no
  // cached value in between.
  dir.Write("zarnotool.ini", "[map]\r\ngrid=0\r\n");
  EXPECT_FALSE(config.Read(keys::kGrid));
}

// The editor never changes its working folder: a relative path written by
// hand into the file means the program folder, as the defaults do; other
// texts and absolute paths are read as they are.
TEST_F(AppConfigTest, RelativePathsOfTheProgramsFilesAreInTheProgramFolder) {
  dir.Write("zarnotool.ini", "[file]\r\nhtml_dir=pages/\r\ndata_dir=/srv/data/\r\n"
                             "[testplay]\r\nprogram=chromium\r\n[net]\r\nsupport_url=https://example.org/\r\n");
  EXPECT_EQ(config.Read(keys::kHtmlDir), dir.dir() + "pages/");
  EXPECT_EQ(config.Read(keys::kDataDir), "/srv/data/");
  EXPECT_EQ(config.Read(keys::kTestProgram), "chromium");
  EXPECT_EQ(config.Read(keys::kSupportUrl), "https://example.org/");
}

TEST_F(AppConfigTest, AFailedWriteIsReported) {
  // The parent folder does not exist, so the write cannot create the file.
  AppConfig broken(dir.file("no/such/folder/zarnotool.ini"), dir.dir());
  EXPECT_THROW(broken.Write(keys::kGrid, true), FileError);
}

TEST_F(AppConfigTest, SettingsForTheFileFormats) {
  // PageOptions.comment follows the comment key, and FileSettings.bookmarksWithProjects follows
  // its own key. The folders default to places inside the program folder, which is also the
  // working folder.
  config.Write(keys::kComment, true);
  config.Write(keys::kBookmarksWithProjects, false);
  const PageOptions page = config.PageOptionsNow();
  EXPECT_TRUE(page.comment);
  EXPECT_FALSE(page.mapPrint);
  const FileSettings files = config.FileSettingsNow();
  EXPECT_EQ(files.htmlDir, dir.dir() + "html/");
  EXPECT_EQ(files.footerFile, dir.dir() + "footer.htm");
  EXPECT_EQ(files.workDir, dir.dir());
  EXPECT_FALSE(files.bookmarksWithProjects);
}

} // namespace
} // namespace zt
