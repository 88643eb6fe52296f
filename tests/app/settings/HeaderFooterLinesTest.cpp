/*
 * Checks how MakeHeaderLines and MakeFooterLines turn a HeaderFooterFields form into the HTML
 * lines of a page's header and footer. The header tests compare whole line lists for the initial
 * form, for an empty background colour and for the blinking option, which inserts a script block
 * into the head. Each footer test splits the result in two. The leading part is the closing DIV,
 * then any music EMBED and blink timer. The fixed tail is kFixedFooterItems lines long and is cut
 * off with FixedFooter. Comparing that tail with the initial form's tail shows that the options
 * change only the leading part. A parameterised suite walks the music options through six cases.
 */
#include "app/settings/HeaderFooterFields.h"
#include "document/ProductInfo.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt {
namespace {

using test::PrintTo;

using Lines = std::vector<std::string>;

// The blink function in the header and the timer start in the footer both open with this tag, so
// both expectations share one spelling.
constexpr const char* kScriptOpen = R"(<SCRIPT TYPE="text/javascript" LANGUAGE="JavaScript">)";
// Counted from the expected tail in the initial-footer test: everything after the closing DIV and
// any music or timer lines.
constexpr std::size_t kFixedFooterItems = 45;

// The always-present part of the footer, after the optional parts.
Lines FixedFooter(const Lines& footer) { return Lines(footer.end() - kFixedFooterItems, footer.end()); }

// A default form, passed as {}, yields exactly six lines, with the title taken from the form's
// default title and the default silver background.
TEST(HeaderLines, InitialFormGivesSixLinesWithSilverBackground) {
  EXPECT_EQ(MakeHeaderLines({}), (Lines{"<HTML>", "<HEAD>", "<TITLE>Zarnoコンストラクション</TITLE>", "</HEAD>",
                                        R"(<BODY BGCOLOR="silver">)", R"(<DIV ID="zarno" ALIGN="center">)"}));
}

TEST(HeaderLines, EmptyBackgroundColourLeavesTheAttributeOut) {
  HeaderFooterFields fields;
  fields.backcolor = "";
  // Index 4 is the BODY line of the six-line header. An empty colour gives a bare tag instead of
  // an empty BGCOLOR attribute.
  EXPECT_EQ(MakeHeaderLines(fields)[4], "<BODY>");
}

TEST(HeaderLines, BlinkingAddsTheScriptInTheHead) {
  HeaderFooterFields fields;
  fields.point = true;
  fields.title = "題名";
  const Lines header = MakeHeaderLines(fields);
  // The fifteen-line script goes between TITLE and the closing HEAD, so the header grows from 6 to
  // 6 + 15 = 21 lines.
  ASSERT_EQ(header.size(), 21u);
  EXPECT_EQ(header[2], "<TITLE>題名</TITLE>");
  // The script toggles the visibility of the element with ID zarno, which is the DIV the header
  // opens last.
  EXPECT_EQ(Lines(header.begin() + 3, header.begin() + 18),
            (Lines{kScriptOpen, "<!--", "var visible = true;", "function blink(){", "  if(visible){",
                   R"(    document.all("zarno").style.visibility="hidden";)", "    visible=false;", "  }", "  else{",
                   R"(    document.all("zarno").style.visibility="visible";)", "    visible=true;", "  }", "}", "//-->",
                   "</SCRIPT>"}));
  // With the script inserted, the closing HEAD moves from index 3 to 3 + 15 = 18, and the DIV
  // opening moves from 5 to 20.
  EXPECT_EQ(header[18], "</HEAD>");
  EXPECT_EQ(header[20], R"(<DIV ID="zarno" ALIGN="center">)");
}

TEST(FooterLines, InitialFormGivesTheDivEndAndTheFortyFiveFixedItems) {
  const HeaderFooterFields fields;
  const Lines footer = MakeFooterLines(fields);
  // Without music or blinking, the footer is the closing DIV plus the fixed tail: 1 + 45 = 46
  // lines.
  ASSERT_EQ(footer.size(), 46u);
  EXPECT_EQ(footer[0], "</DIV>");
  // The description entry is built from the form's own default text and the link from
  // kSupportSite, so this list follows whatever defaults those hold.
  const Lines expected{"",
                       "<BR>",
                       "<BR>",
                       "<HR>",
                       "<BR>",
                       "",
                       "",
                       "<H2>キーボード操作</H2>",
                       "",
                       "<DL>",
                       "<DT>（←），（４）",
                       "<DD>左へ歩く。素早く２回押すと走る。",
                       "<DT>（→），（６）",
                       "<DD>右へ歩く。素早く２回押すと走る。",
                       "<DT>（スペース），（Ｚ）",
                       "<DD>ジャンプする。",
                       "<DT>（Ｔ）",
                       "<DD>タイトル画面に戻る。",
                       "</DL>",
                       "",
                       "ゲーム画面をマウスでクリックすると、ゲーム開始です。<P>",
                       "",
                       "",
                       "<BR>",
                       "<HR>",
                       "<BR>",
                       "",
                       "",
                       "<H2>遊び方</H2>",
                       "",
                       fields.text + "<P>",
                       "",
                       "",
                       "<BR>",
                       "<HR>",
                       "<BR>",
                       "",
                       "",
                       std::string("<a href = \"") + kSupportSite + "\">サポートページ</A>へ移動する。<P>",
                       "",
                       "",
                       "</BODY>",
                       "",
                       "",
                       "</HTML>"};
  EXPECT_EQ(FixedFooter(footer), expected);
}

TEST(FooterLines, DescriptionKeepsTheLineBreaksTheUserEntered) {
  HeaderFooterFields fields;
  fields.text = "一行目\n二行目";
  const Lines footer = MakeFooterLines(fields);
  ASSERT_EQ(footer.size(), 46u);
  // The description is tail entry 30, so it sits at index 31 after the leading DIV. The embedded
  // newline stays inside that one string here.
  EXPECT_EQ(footer[31], "一行目\n二行目<P>");
}

// One row of the music suite: the form's music options, a name for the generated test, and the
// EMBED line expected for bgm.mid.
struct MusicCase {
  const char* what;
  bool autostart, inf;
  int looptimes;
  bool viewc;
  int cwidth, cheight;
  const char* line;
};

class MusicLine : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicLine, FollowsTheFormAndCentresOnlyAShownControlBar) {
  const MusicCase& c = GetParam();
  HeaderFooterFields fields;
  fields.bgmfile = "bgm.mid";
  fields.autostart = c.autostart;
  fields.inf = c.inf;
  fields.looptimes = c.looptimes;
  fields.viewc = c.viewc;
  fields.cwidth = c.cwidth;
  fields.cheight = c.cheight;
  const Lines footer = MakeFooterLines(fields);
  // A shown control bar (viewc) wraps the EMBED in a centred DIV of its own, adding two lines.
  // Without it the EMBED follows the blank line directly.
  const Lines music =
      c.viewc ? Lines{"</DIV>", "", R"(<DIV ALIGN="center">)", c.line, "</DIV>"} : Lines{"</DIV>", "", c.line};
  // Checking the length first guards the prefix comparison below and shows that no other lines are
  // added.
  ASSERT_EQ(footer.size(), music.size() + kFixedFooterItems);
  EXPECT_EQ(Lines(footer.begin(), footer.begin() + static_cast<std::ptrdiff_t>(music.size())), music);
  // Music options must leave the fixed tail exactly as the initial form makes it.
  EXPECT_EQ(FixedFooter(footer), FixedFooter(MakeFooterLines({})));
}

// The cases pin the EMBED rules. HIDDEN is the inverse of viewc. LOOP is the count unless inf
// makes it true. WIDTH or HEIGHT is dropped when zero or negative. A negative count such as -2 is
// still written.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicLine,
    ::testing::Values(
        MusicCase{"initial", false, false, 0, false, 180, 40,
                  R"(<EMBED SRC="bgm.mid" AUTOSTART="false" LOOP="0" HIDDEN="true" WIDTH="180" HEIGHT="40">)"},
        MusicCase{"control bar", true, false, 3, true, 180, 40,
                  R"(<EMBED SRC="bgm.mid" AUTOSTART="true" LOOP="3" HIDDEN="false" WIDTH="180" HEIGHT="40">)"},
        MusicCase{"endless loop ignores the count", false, true, 5, false, 180, 40,
                  R"(<EMBED SRC="bgm.mid" AUTOSTART="false" LOOP="true" HIDDEN="true" WIDTH="180" HEIGHT="40">)"},
        MusicCase{"zero width", false, false, 0, true, 0, 40,
                  R"(<EMBED SRC="bgm.mid" AUTOSTART="false" LOOP="0" HIDDEN="false" HEIGHT="40">)"},
        MusicCase{"negative height", false, false, 0, false, 200, -1,
                  R"(<EMBED SRC="bgm.mid" AUTOSTART="false" LOOP="0" HIDDEN="true" WIDTH="200">)"},
        MusicCase{"no sizes", false, false, -2, false, 0, 0,
                  R"(<EMBED SRC="bgm.mid" AUTOSTART="false" LOOP="-2" HIDDEN="true">)"}),
    test::NameFromWhat());

TEST(FooterLines, BlinkingStartsTheTimerAfterTheMusic) {
  HeaderFooterFields fields;
  fields.point = true;
  fields.inter = 250;
  fields.bgmfile = "a.wav";
  const Lines footer = MakeFooterLines(fields);
  // With music and blinking, the footer is 1 + 2 + 5 + 45 = 53 lines. The DIV, blank line and
  // EMBED come first, so the five-line timer script starts at index 3 and passes inter straight to
  // setInterval.
  ASSERT_EQ(footer.size(), 1u + 2u + 5u + kFixedFooterItems);
  EXPECT_EQ(Lines(footer.begin() + 3, footer.begin() + 8),
            (Lines{kScriptOpen, "<!--", R"js(setInterval("blink()",250);)js", "//-->", "</SCRIPT>"}));
}

} // namespace
} // namespace zt
