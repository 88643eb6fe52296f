/*
 * Checks the FTP helpers: which files go up as ASCII, how progress percentages and messages are
 * written, and which companion files and upload steps a stage document yields. The ASCII rule is
 * exact and case sensitive, and it matches only on the file name's own extension or whole name. An
 * explicit Binary or Ascii mode overrides the rule. Progress text uses a decimal point whatever
 * the C locale says. Upload steps send the page first, then each checked companion file from the
 * home folder, and for a map stage the map picture goes last whether or not it was checked.
 */
#include "net/core/FtpProgressText.h"
#include "net/core/FtpTransferMode.h"
#include "net/core/FtpUploadList.h"

#include "document/Cp932Codec.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// Each case pairs a path with ASCII list lines. A line starting with "." is an extension, a line
// starting with "#" never matches, and any other line must equal the whole file name. The path's
// upper-case variant shows that no case folding happens.
TEST(FtpTransferMode, AsciiRuleIsExactAndCaseSensitive) {
  const auto defaults = DefaultAsciiFiles();
  struct Case {
    const char* path;
    std::vector<std::string> lines;
    bool ascii;
  };
  const Case cases[] = {
      {"/w/html/page.htm", defaults, true},
      {"/w/html/PAGE.HTM", defaults, false},
      {"/w/html/title.gif", defaults, false},
      {"/w/html/zc_c.zip", defaults, false},
      {"/w/x.cpp", defaults, true},
      {"/w/noext", defaults, false},
      {"/w/html/Makefile", {"#Makefile", ".c"}, false}, // "#" lines never match
      {"/w/html/#Makefile", {"#Makefile"}, false},
      {"/w/html/Makefile", {"#x", "Makefile"}, true}, // a name line matches the file name
      {"/w/html/a.Makefile", {"Makefile"}, false},
      {"/w/dir.htm/file", {".htm"}, false}, // the extension is the file name's
      {"/w/page.htm", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAsciiFile(c.path, c.lines), c.ascii) << c.path;

  // Auto defers to the ASCII list rule, while an explicit Ascii or Binary mode is returned
  // unchanged whatever the file name is.
  EXPECT_EQ(ModeForFile(FtpFileMode::Auto, "a.htm", defaults), FtpFileMode::Ascii);
  EXPECT_EQ(ModeForFile(FtpFileMode::Auto, "a.gif", defaults), FtpFileMode::Binary);
  EXPECT_EQ(ModeForFile(FtpFileMode::Binary, "a.htm", defaults), FtpFileMode::Binary);
  EXPECT_EQ(ModeForFile(FtpFileMode::Ascii, "a.gif", defaults), FtpFileMode::Ascii);
}

// PercentText gives finished / size * 100 with trailing zeros dropped: 6144/10000 gives 61.44 and
// 6144/12288 gives 50. 1/3 shows how many digits are kept. A zero size gives 0 instead of
// dividing.
TEST(FtpProgressText, PercentagesAndTexts) {
  struct Case {
    std::uint64_t finished, size;
    const char* text;
  };
  const Case cases[] = {
      {6144, 10000, "61.44"}, {10000, 10000, "100"}, {1, 3, "33.3333333333333"}, {0, 5, "0"}, {0, 0, "0"},
      {6144, 12288, "50"},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentText(c.finished, c.size), c.text) << c.finished << "/" << c.size;
  // The upload and download texts append the percentage and a percent sign to a fixed prefix. The
  // downloaded text puts the local path after an arrow.
  EXPECT_EQ(UploadingText(6144, 10000), "アップロードしています。61.44%");
  EXPECT_EQ(DownloadingText(1, 2), "Downloading..50%");
  EXPECT_EQ(DownloadedText("/p/tmp/tmp.gif"), "downloaded -> /p/tmp/tmp.gif");
}

TEST(FtpProgressText, APointWhateverTheLocaleSays) {
  // The toolkit takes the C library's locale from the environment.
  test::CommaLocale comma;
  // This guards that the comma locale really took effect, so the following checks would catch a
  // formatter that follows the locale.
  ASSERT_EQ(test::CommaLocale::DecimalMark(), ",");
  EXPECT_EQ(PercentText(6144, 10000), "61.44");
  EXPECT_EQ(PercentText(1, 3), "33.3333333333333");
}

// Builds a document of the given type with all five picture names set. The pattern name is stored
// through Sjis, yet the checklist expects it as written in the source, so the list turns stored
// text back into that form.
StageDocument DocumentOfType(StageType type) {
  StageDocument doc;
  doc.stageType = type;
  doc.SetText(ParamId::filename_title, "t.gif");
  doc.SetText(ParamId::filename_gameover, "g.gif");
  doc.SetText(ParamId::filename_ending, "e.gif");
  doc.SetText(ParamId::filename_pattern, Sjis("模様.gif"));
  doc.SetText(ParamId::filename_chizu, "map.gif");
  return doc;
}

// Every type lists title, game over, ending and pattern, all checked, and the archive unchecked.
// Only a map stage adds the map picture, checked, just before the archive. A true second argument
// appends the two script files after the archive.
TEST(FtpUploadList, ChecklistByDocumentType) {
  const std::vector<UploadChoice> four = {
      {"t.gif", true}, {"g.gif", true}, {"e.gif", true}, {"模様.gif", true}, {"zc_c.zip", false}};
  EXPECT_EQ(CompanionFiles(DocumentOfType(StageType::OneStage)), four);
  EXPECT_EQ(CompanionFiles(DocumentOfType(StageType::FourStage)), four);
  auto map = four;
  map.insert(map.begin() + 4, {"map.gif", true});
  EXPECT_EQ(CompanionFiles(DocumentOfType(StageType::MapStage)), map);
  auto withPlayer = four;
  withPlayer.push_back({"zarno-player.js", true});
  withPlayer.push_back({"zarno-core.js", true});
  EXPECT_EQ(CompanionFiles(DocumentOfType(StageType::FourStage), true), withPlayer);
}

// The fourth case unchecks the map picture and still ends with a map.gif step, so that final step
// depends only on the stage type. A checked map picture is therefore sent twice.
TEST(FtpUploadList, StepsSendThePageThenCheckedFilesAndTheMapPictureAgain) {
  struct Case {
    StageType type;
    bool mapChecked, archiveChecked;
    std::vector<std::string> remoteNames;
  };
  const Case cases[] = {
      {StageType::FourStage, false, false, {"*.html", "t.gif", "g.gif", "e.gif", "模様.gif"}},
      {StageType::FourStage, false, true, {"*.html", "t.gif", "g.gif", "e.gif", "模様.gif", "zc_c.zip"}},
      {StageType::MapStage, true, false, {"*.html", "t.gif", "g.gif", "e.gif", "模様.gif", "map.gif", "map.gif"}},
      {StageType::MapStage, false, true, {"*.html", "t.gif", "g.gif", "e.gif", "模様.gif", "zc_c.zip", "map.gif"}},
  };
  for (const Case& c : cases) {
    const StageDocument doc = DocumentOfType(c.type);
    auto choices = CompanionFiles(doc);
    for (UploadChoice& choice : choices) {
      if (choice.name == "map.gif") choice.checked = c.mapChecked;
      if (choice.name == "zc_c.zip") choice.checked = c.archiveChecked;
    }
    // The page is sent from its local path under the given remote name pattern. Every later step
    // reads from the home folder joined with its remote name, as the loop below checks.
    const auto steps = UploadSteps(doc, choices, "/h/", "/p/tmp.htm", "*.html");
    std::vector<std::string> names;
    for (const UploadStep& step : steps) names.push_back(step.remoteName);
    EXPECT_EQ(names, c.remoteNames);
    EXPECT_EQ(steps.front().localPath, "/p/tmp.htm");
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i].localPath, "/h/" + steps[i].remoteName);
  }
}

} // namespace
} // namespace zt
