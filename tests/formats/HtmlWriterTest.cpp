/*
 * Exercises WriteHtml, which turns a StageDocument, PageOptions and an optional start override
 * into the lines of an applet page. The helpers build a document with nothing but a stage type.
 * They count lines that contain a text, find the first line that starts with a prefix, and cut the
 * VALUE text out of PARAM lines so a whole stage's rows can be joined and inspected. The tests pin
 * exact line counts, where blank lines fall, which parameters each stage type carries, the exact
 * spelling of lines, and how header, footer, credit and player lines sit around the applet.
 */
#include "formats/HtmlWriter.h"

#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt {
namespace {

using Lines = std::vector<std::string>;

// Every other field keeps its default, so the page depends only on the type and the options; the
// fixed line counts below rely on that.
StageDocument Empty(StageType type) {
  StageDocument doc;
  doc.stageType = type;
  return doc;
}

// Matches anywhere in a line, not only at its start, so "-f\"" counts every parameter whose name
// ends in -f.
long Count(const Lines& lines, const std::string& needle) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

// rfind(start, 0) only looks at position 0, so this is a prefix test; the first such line wins,
// and null comes back when no line starts that way.
const std::string* FindLine(const Lines& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.rfind(start, 0) == 0) return &l;
  return nullptr;
}

// The value of a PARAM line.
std::string ValueOf(const std::string& line) {
  // 7 is the length of VALUE=" so start lands on the first value character; rfind takes the last
  // "> so quotes inside the value stay in it. For VALUE="-5"> the result is -5.
  const std::size_t start = line.find("VALUE=\"") + 7;
  return line.substr(start, line.rfind("\">") - start);
}

// The values of every stage row line of a stage suffix ("" for stage 1).
std::string StageText(const Lines& page, const std::string& suffix) {
  std::string text;
  for (const std::string& l : page) {
    if (l.rfind("<PARAM NAME=\"map", 0) != 0) continue;
    // 13 is the length of <PARAM NAME=" so the name runs from there to the next quote.
    const std::string name = l.substr(13, l.find('"', 13) - 13);
    // Stage 1 rows carry no suffix: map0-7 and map0-12 are at most 7 characters, and searching for
    // a dash from position 5 skips the dash after the group number; map0-12-s has 9 characters and
    // goes to the suffix branch.
    const bool plain = name.size() <= 7 && name.find("-", 5) == std::string::npos;
    if (suffix.empty() ? plain : name.size() > 2 && name.substr(name.size() - 2) == suffix) text += ValueOf(l);
  }
  // The stage's rows in page order: three groups of 30 rows of 60 characters give the 5400 checked
  // below.
  return text;
}

// Totals for an empty document per stage type, with and without comment lines; any added or
// dropped line shifts these.
TEST(HtmlWriter, LineCountsPerTypeAndCommentOption) {
  struct Case {
    StageType type;
    bool comment;
    std::size_t lines;
  } cases[] = {{StageType::OneStage, false, 167}, {StageType::FourStage, false, 476}, {StageType::MapStage, false, 542},
               {StageType::OneStage, true, 360},  {StageType::FourStage, true, 734},  {StageType::MapStage, true, 821}};
  for (const Case& c : cases) {
    PageOptions options;
    options.comment = c.comment;
    EXPECT_EQ(WriteHtml(Empty(c.type), options).size(), c.lines) << int(c.type) << " " << c.comment;
  }
}

// Default options mean no comment lines, so only the blank separators are counted.
TEST(HtmlWriter, EmptyLinesWithoutComments) {
  const Lines page = WriteHtml(Empty(StageType::FourStage), {});
  // After each of the 12 row blocks, after scroll_mode_s and _t, after
  // stage_max, around jibun_left_shoki and after score_1up_1, and before the
  // three stage backgrounds and the stage-number screen colour.
  EXPECT_EQ(std::count(page.begin(), page.end(), std::string()), 12 + 2 + 1 + 3 + 4);
  // True when the line right after the first line starting with the prefix is empty.
  const auto after = [&](const std::string& start) {
    const auto it =
        std::find_if(page.begin(), page.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    return it + 1 != page.end() && (it + 1)->empty();
  };
  EXPECT_TRUE(after("<PARAM NAME=\"scroll_mode_s\""));
  EXPECT_TRUE(after("<PARAM NAME=\"scroll_mode_t\""));
  // The last scroll mode line has no blank after it.
  EXPECT_FALSE(after("<PARAM NAME=\"scroll_mode_f\""));
  EXPECT_TRUE(after("<PARAM NAME=\"stage_max\""));
  EXPECT_TRUE(after("<PARAM NAME=\"jibun_left_shoki\""));
  EXPECT_TRUE(after("<PARAM NAME=\"score_1up_1\""));
  EXPECT_TRUE(after("<PARAM NAME=\"backcolor_blue\""));
}

// Checks by substring which parameters appear for each stage type.
TEST(HtmlWriter, WhichTypesCarryWhichParameters) {
  for (StageType type : {StageType::OneStage, StageType::FourStage, StageType::MapStage}) {
    const Lines page = WriteHtml(Empty(type), {});
    const bool four = type == StageType::FourStage, map = type == StageType::MapStage;
    EXPECT_EQ(Count(page, "\"filename_chizu\""), 1);
    EXPECT_EQ(Count(page, "\"stage_select\" VALUE=\"2\""), map ? 1 : 0);
    for (const char* name :
         {"\"stage_max\"", "\"stage_kaishi\"", "\"kaishi_red\"", "\"kaishi_green\"", "\"kaishi_blue\""})
      EXPECT_EQ(Count(page, name), four ? 1 : 0) << name;
    EXPECT_EQ(Count(page, "\"scroll_mode_s\""), type == StageType::OneStage ? 0 : 1);
    // Nine chizu rows, on map pages only.
    EXPECT_EQ(Count(page, "\"chizu-"), map ? 9 : 0);
    EXPECT_EQ(Count(page, "\"door_score\""), map ? 1 : 0);
    // Ninety -f rows, three groups of 30, on four-stage and map pages.
    EXPECT_EQ(Count(page, "-f\""), type == StageType::OneStage ? 0 : 90);
  }
}

TEST(HtmlWriter, LineForms) {
  StageDocument doc = Empty(StageType::MapStage);
  // Traced below: value 1 is written as A and 255 as 0 in the last column of group 0, row 7, while
  // untouched cells stay dots.
  doc.stages[0].at(0, 7) = 1;
  doc.stages[0].at(59, 7) = 255;
  // Stage index 3 is the -f stage; column 179 is the last of group 2 (columns 120 to 179), so the
  // mark lands at position 59 of map2-29-f as /.
  doc.stages[3].at(179, 29) = 65;
  // The world cell at column 14 of row 8 becomes the 15th character of chizu-8.
  doc.world.at(14, 8) = 20;
  // A negative number is written as is, and Shift-JIS text byte for byte.
  doc.SetInt(ParamId::time_max, -5);
  doc.SetText(ParamId::url1, Sjis("http://例"));
  const Lines page = WriteHtml(doc, {});
  EXPECT_EQ(page.front(), "<APPLET CODE=\"ZarnoConstruction\" WIDTH=\"512\" HEIGHT=\"320\" ARCHIVE=\"zc_c.zip\">");
  // The gap before VALUE is pinned exactly: two blanks after map0-7 but one after map0-12.
  EXPECT_EQ(*FindLine(page, "<PARAM NAME=\"map0-7\""),
            "<PARAM NAME=\"map0-7\"  VALUE=\"A" + std::string(58, '.') + "0\">");
  EXPECT_EQ(*FindLine(page, "<PARAM NAME=\"map0-12\""),
            "<PARAM NAME=\"map0-12\" VALUE=\"" + std::string(60, '.') + "\">");
  EXPECT_EQ(*FindLine(page, "<PARAM NAME=\"map2-29-f\""),
            "<PARAM NAME=\"map2-29-f\" VALUE=\"" + std::string(59, '.') + "/\">");
  EXPECT_EQ(*FindLine(page, "<PARAM NAME=\"chizu-8\""),
            "<PARAM NAME=\"chizu-8\"  VALUE=\"" + std::string(14, '.') + "3\">");
  EXPECT_EQ(*FindLine(page, "<PARAM NAME=\"time_max\""), "<PARAM NAME=\"time_max\" VALUE=\"-5\">");
  EXPECT_EQ(*FindLine(page, "<PARAM NAME=\"url1\""), "<PARAM NAME=\"url1\" VALUE=\"" + Sjis("http://例") + "\">");
  EXPECT_EQ(page.back(), "</APPLET>");
}

// Header lines go before the applet tag and footer lines after </APPLET>, so with two header lines
// the tag is at index 2.
TEST(HtmlWriter, HeaderAndFooterSurroundThePage) {
  StageDocument doc = Empty(StageType::OneStage);
  doc.headerLines = {"<HTML>", "<BODY>"};
  doc.footerLines = {"</BODY>"};
  const Lines page = WriteHtml(doc, {});
  EXPECT_EQ(page[0], "<HTML>");
  EXPECT_EQ(page[2].rfind("<APPLET", 0), 0u);
  EXPECT_EQ(page[page.size() - 2], "</APPLET>");
  EXPECT_EQ(page.back(), "</BODY>");
}

// With mapPrint, rows with nothing in them are left out, but each row block keeps its blank
// separator; one stage has three blocks.
TEST(HtmlWriter, MapPrintLeavesOutEmptyRowsButKeepsTheBlocks) {
  PageOptions options;
  options.mapPrint = true;
  StageDocument doc = Empty(StageType::OneStage);
  Lines page = WriteHtml(doc, options);
  EXPECT_EQ(Count(page, "\"map"), 0);
  EXPECT_EQ(std::count(page.begin(), page.end(), std::string()), 3);
  options.comment = true;
  page = WriteHtml(doc, options);
  // With comments on, each of the three blocks keeps a 60-column ruler that closes its comment,
  // and no longer ruler appears.
  EXPECT_EQ(Count(page, "0123456789012345678901234567890123456789012345678901234567890123456789"), 0);
  EXPECT_EQ(Count(page, "012345678901234567890123456789012345678901234567890123456789-->"), 3);
  // Column 61 falls in group 1 (columns 60 to 119), so map1-4 is the only row written.
  doc.stages[0].at(61, 4) = 27;
  options.comment = false;
  page = WriteHtml(doc, options);
  EXPECT_EQ(Count(page, "\"map"), 1);
  EXPECT_NE(FindLine(page, "<PARAM NAME=\"map1-4\""), nullptr);
}

// currentStage 1 is the -s stage; the override {true, 5, 20} puts its player at column 5 of row
// 20.
TEST(HtmlWriter, StartOverrideMovesThePlayerOnTheCurrentStageOnly) {
  StageDocument doc = Empty(StageType::FourStage);
  doc.currentStage = 1;
  doc.stages[0].at(3, 3) = 1;
  doc.stages[1].at(100, 10) = 1;
  doc.stages[1].at(150, 2) = 1;
  PageOptions options;
  options.comment = true;
  const Lines page = WriteHtml(doc, options, {true, 5, 20});
  EXPECT_EQ(ValueOf(*FindLine(page, "<PARAM NAME=\"map0-20-s\"")), std::string(5, '.') + "A" + std::string(54, '.'));
  const std::string stage2 = StageText(page, "-s");
  ASSERT_EQ(stage2.size(), 5400u);
  // A single A in stage 2 means both marks, at (100,10) and (150,2), were dropped from the output.
  EXPECT_EQ(std::count(stage2.begin(), stage2.end(), 'A'), 1);
  const std::string stage1 = StageText(page, "");
  ASSERT_EQ(stage1.size(), 5400u);
  EXPECT_EQ(std::count(stage1.begin(), stage1.end(), 'A'), 1); // stage 1 keeps its player
  EXPECT_EQ(ValueOf(*FindLine(page, "<PARAM NAME=\"map0-3\"")).find('A'), 3u);
  // stage_kaishi carries the 1-based current stage, here 2, with its comment line right above it.
  const auto kaishi = std::find(page.begin(), page.end(), "<PARAM NAME=\"stage_kaishi\" VALUE=\"2\">");
  ASSERT_NE(kaishi, page.end());
  EXPECT_EQ(*(kaishi - 1), Sjis("<!--  デバッグ中 現在2ステージからです。                    -->"));
  // A one-line player override leaves the stored document alone.
  EXPECT_EQ(doc.stages[1].at(100, 10), 1);
}

// CR and LF become \'0D and \'0A, so the value stays on one line and the total stays at the empty
// one-stage count of 167.
TEST(HtmlWriter, TextWithLineBreaksStaysOnOneLine) {
  StageDocument doc = Empty(StageType::OneStage);
  doc.SetText(ParamId::hitokoto1_1, "a\r\nb\nc");
  const Lines page = WriteHtml(doc, {});
  EXPECT_EQ(*FindLine(page, "<PARAM NAME=\"hitokoto1-1\""),
            "<PARAM NAME=\"hitokoto1-1\" VALUE=\"a\\'0D\\'0Ab\\'0Ac\">");
  EXPECT_EQ(page.size(), 167u);
}

// viewCopyright adds two lines after the footer, a credit line and an HTML comment, hence 167 plus
// 1 footer line plus 2.
TEST(HtmlWriter, CreditLinesComeLast) {
  StageDocument doc = Empty(StageType::OneStage);
  doc.footerLines = {"</HTML>"};
  PageOptions options;
  options.viewCopyright = true;
  const Lines page = WriteHtml(doc, options);
  ASSERT_EQ(page.size(), 167u + 1 + 2);
  EXPECT_EQ(page[page.size() - 3], "</HTML>");
  EXPECT_NE(page[page.size() - 2].find("Zarno Tool++"), std::string::npos);
  EXPECT_EQ(page.back().rfind("<!--", 0), 0u);
}

// For each type and comment option, the player option adds only kPlayerScriptLine right after
// </APPLET>; removing that line must give back the plain page.
TEST(HtmlWriter, ThePlayerLineFollowsTheAppletAndChangesNothingElse) {
  for (const StageType type : {StageType::OneStage, StageType::FourStage, StageType::MapStage}) {
    for (const bool comment : {false, true}) {
      PageOptions options;
      options.comment = comment;
      const Lines plain = WriteHtml(Empty(type), options);
      options.player = true;
      Lines withPlayer = WriteHtml(Empty(type), options);
      const auto end = std::find(withPlayer.begin(), withPlayer.end(), "</APPLET>");
      ASSERT_NE(end, withPlayer.end());
      ASSERT_NE(end + 1, withPlayer.end());
      EXPECT_EQ(*(end + 1), kPlayerScriptLine);
      withPlayer.erase(end + 1);
      EXPECT_EQ(withPlayer, plain) << int(type) << " " << comment;
    }
  }
}

} // namespace
} // namespace zt
