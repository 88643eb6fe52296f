// zarnotool-cli render, run as a separate process.

#include "MapTestSupport.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace zt {
namespace {

using test::PatternColourAt;
using test::TempDir;

// Builds one PARAM line of the page format, ended by CR LF. Example: Tag("map0-0", "a") gives
// <PARAM NAME="map0-0" VALUE="a"> and then CR LF.
std::string Tag(const std::string& name, const std::string& value) {
  return "<PARAM NAME=\"" + name + "\" VALUE=\"" + value + "\">\r\n";
}

// A row of 60 characters with `c` at `column`.
std::string Row(int column, char c) {
  std::string row(60, '.');
  // `column` is taken to lie in 0..59.
  row[static_cast<std::size_t>(column)] = c;
  return row;
}

// Each test gets a fresh TempDir holding four.htm, one.htm and pat.bmp. Run executes the tool in
// that folder, so the names stay relative.
class RenderCommand : public ::testing::Test {
 protected:
  RenderCommand() {
    // The backcolor values give stage 1 (10,20,30) and stage 2, from the _s names, (40,50,60). In
    // mapS-R, R is the row and S a band of 60 columns. So 'b' in map2-29 at column 59 lands in
    // picture column 2 x 60 + 59 = 179, row 29. The -s line belongs to stage 2.
    dir.Write("four.htm", Tag("scroll_mode_s", "1") + Tag("filename_pattern", "pat.bmp") + Tag("backcolor_red", "10") +
                              Tag("backcolor_green", "20") + Tag("backcolor_blue", "30") +
                              Tag("backcolor_red_s", "40") + Tag("backcolor_green_s", "50") +
                              Tag("backcolor_blue_s", "60") + Tag("map0-2", Row(3, 'a')) +
                              Tag("map2-29", Row(59, 'b')) + Tag("map0-6", Row(8, 'B')) + Tag("map0-4-s", Row(2, 'N')));
    dir.Write("one.htm", Tag("filename_pattern", "pat.bmp") + Tag("map0-0", "a"));
    // The pattern is saved under the name filename_pattern gives, so both pages find it.
    EXPECT_TRUE(test::SyntheticPattern().save(QString::fromStdString(dir.file("pat.bmp")), "BMP"));
  }

  // Runs the tool in the test folder; the exit code, standard error in `err`.
  int Run(const std::string& words, const std::string& program = ZT_CLI) {
    // Leak detection is turned off in the child so a sanitizer report cannot change its exit code
    // or its standard error. Output goes to out.txt and err.txt in the folder.
    const std::string command =
        "cd '" + dir.dir() + "' && ASAN_OPTIONS=detect_leaks=0 '" + program + "' " + words + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    err = dir.Read("err.txt");
    // A child killed by a signal gives -1, which no test expects, so a crash fails the check.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  QImage Picture(const std::string& name) { return QImage(QString::fromStdString(dir.file(name))); }

  TempDir dir;
  std::string err;
};

TEST_F(RenderCommand, DrawsTheWholeFirstStage) {
  ASSERT_EQ(Run("render four.htm --out stage.png"), 0) << err;
  // The count of the page's read errors (most parameters are missing) and
  // no toolkit notes on a successful run.
  EXPECT_EQ(err.rfind("four.htm: ", 0), 0u) << err;
  // With no newline, find gives npos, and npos + 1 wraps to 0, so the whole of err must then be
  // empty.
  EXPECT_EQ(err.substr(err.find('\n') + 1), "") << "no toolkit notes on a successful run";
  const QImage picture = Picture("stage.png");
  // 180 columns and 30 rows of 32-pixel cells: 5760 x 960.
  EXPECT_EQ(picture.size(), QSize(5760, 960));
  // 'a' at column 3, row 2, five pixels into its cell, matches the pattern cell at (0,64) with the
  // same offset.
  EXPECT_EQ(picture.pixel(3 * 32 + 5, 2 * 32 + 5), PatternColourAt(5, 64 + 5));
  EXPECT_EQ(picture.pixel(179 * 32 + 30, 29 * 32 + 30), PatternColourAt(32 + 30, 64 + 30));
  // (1000,500) is cell column 31, row 15, which holds no chip, so the stage 1 background shows.
  EXPECT_EQ(picture.pixel(1000, 500), qRgb(10, 20, 30));
}

TEST_F(RenderCommand, MiniChipsHalveThePicture) {
  ASSERT_EQ(Run("render four.htm --out mini.png --mini"), 0) << err;
  const QImage picture = Picture("mini.png");
  // 16-pixel cells: 180 x 16 = 2880 and 30 x 16 = 480.
  EXPECT_EQ(picture.size(), QSize(2880, 480));
  // Pixel 2 of a 16-pixel cell matches pattern pixel 4 of the 32-pixel cell.
  EXPECT_EQ(picture.pixel(3 * 16 + 2, 2 * 16 + 2), PatternColourAt(4, 64 + 4));
}

TEST_F(RenderCommand, DrawsTheChosenStageOnItsBackground) {
  ASSERT_EQ(Run("render four.htm --stage 2 --out two.png"), 0) << err;
  const QImage picture = Picture("two.png");
  // 'N' is anchored at column 2, row 4, but drawn from column 1. Its chip comes from the pattern
  // at (96,576).
  EXPECT_EQ(picture.pixel(1 * 32 + 5, 4 * 32 + 5), PatternColourAt(96 + 5, 576 + 5)) << "one cell left of its anchor";
  EXPECT_EQ(picture.pixel(1000, 500), qRgb(40, 50, 60));
  EXPECT_EQ(picture.pixel(3 * 32 + 5, 2 * 32 + 5), qRgb(40, 50, 60)) << "stage 1's block is not there";
}

TEST_F(RenderCommand, TakesAnotherPatternWhenGiven) {
  QImage green(320, 800, QImage::Format_RGB32);
  green.fill(qRgb(0, 200, 0));
  green.setPixel(0, 0, qRgb(1, 2, 3)); // the BMP's transparent colour
  ASSERT_TRUE(green.save(QString::fromStdString(dir.file("green.bmp")), "BMP"));
  ASSERT_EQ(Run("render four.htm --out green.png --pattern green.bmp"), 0) << err;
  // The chip now takes its colour from green.bmp instead of pat.bmp.
  EXPECT_EQ(Picture("green.png").pixel(3 * 32 + 5, 2 * 32 + 5), qRgb(0, 200, 0));
}

// Counts the pixels in `area`, right and bottom edges included, that IsTextPixel accepts.
int TextPixels(const QImage& picture, QRect area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += test::IsTextPixel(picture.pixel(x, y));
  return count;
}

TEST_F(RenderCommand, WritesMarksAndCharactersOnRequest) {
  // The cell of 'B', placed at column 8 of row 6 by map0-6.
  const QRect turtle(8 * 32, 6 * 32, 32, 32); // "B", marked "⇔"
  // The top 14 pixel rows of that cell, where --chars writes the character.
  const QRect characterBand(8 * 32, 6 * 32, 32, 14);
  ASSERT_EQ(Run("render four.htm --out plain.png"), 0) << err;
  ASSERT_EQ(Run("render four.htm --out marks.png --marks"), 0) << err;
  ASSERT_EQ(Run("render four.htm --out chars.png --chars"), 0) << err;
  EXPECT_EQ(TextPixels(Picture("plain.png"), turtle), 0);
  EXPECT_GT(TextPixels(Picture("marks.png"), turtle), 0);
  EXPECT_EQ(TextPixels(Picture("marks.png"), characterBand), 0) << "the mark sits 15 pixels down";
  EXPECT_GT(TextPixels(Picture("chars.png"), characterBand), 0);
}

TEST_F(RenderCommand, FallsBackToThePatternBesideTheProgram) {
  // A copy of the tool with a default pattern in html/ beside it; the
  // document's own pattern is missing.
  std::filesystem::create_directories(dir.file("bin/html"));
  // The copy makes the tool look for its default pattern inside the temporary folder.
  std::filesystem::copy_file(ZT_CLI, dir.file("bin/zarnotool-cli"));
  std::filesystem::rename(dir.file("pat.bmp"), dir.file("bin/html/pattern.gif")); // decoded by its bytes
  ASSERT_EQ(Run("render four.htm --out fallback.png", dir.file("bin/zarnotool-cli")), 0) << err;
  EXPECT_EQ(Picture("fallback.png").pixel(3 * 32 + 5, 2 * 32 + 5), PatternColourAt(5, 64 + 5));

  std::filesystem::remove(dir.file("bin/html/pattern.gif"));
  // With neither pattern present, the run fails with exit code 1, names the path it tried, and
  // writes no picture.
  EXPECT_EQ(Run("render four.htm --out none.png", dir.file("bin/zarnotool-cli")), 1);
  EXPECT_NE(err.find("bin/html/pattern.gif"), std::string::npos) << err;
  EXPECT_FALSE(dir.Exists("none.png"));
}

TEST_F(RenderCommand, ReportsBadUsageAndFailures) {
  struct Case {
    const char* words;
    // Usage errors give 2; failures while reading or writing give 1.
    int exitCode;
  } cases[] = {
      {"render four.htm", 2},    // no --out
      {"render --out x.png", 2}, // no file
      {"render four.htm --out x.png --stage 5", 2},
      {"render four.htm --out x.png --stage two", 2},
      {"render one.htm --out x.png --stage 2", 1}, // a one-stage page
      {"render missing.htm --out x.png", 1},
      {"render four.htm --out x.png --pattern nope.gif", 1},
      {"render four.htm --out no/such/folder/x.png", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.words), c.exitCode) << c.words << "\n" << err;
    // Every failing case explains itself on standard error.
    EXPECT_FALSE(err.empty()) << c.words;
  }
  // No case, not even a usage error, leaves x.png behind.
  EXPECT_FALSE(dir.Exists("x.png"));
}

} // namespace
} // namespace zt
