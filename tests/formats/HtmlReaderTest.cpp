/*
 * Tests ReadHtml, which fills a StageDocument from the PARAM tags of a page. The page type comes
 * from stage_select and scroll_mode_s, and map rows are read character by character into 60-column
 * blocks. Each missing value is a numbered error, after which one question lets the user go on or
 * stop. Pages taken as binary are refused before anything is asked, a value that is no integer
 * throws FileError and byte parameters wrap. JIS and EUC text is read like its Shift-JIS form, and
 * missing images may be copied from the page's folder. A FileFixture supplies scripted answers and
 * records each error, question and notice.
 */
#include "formats/HtmlReader.h"

#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"
#include "formats/FileError.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"
#include "support/FileFixture.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using P = ParamId;
using test::FileFixture;
using test::TempDir;

// One tag per line, ended with CR LF.
std::string Tag(const std::string& name, const std::string& value) {
  return "<PARAM NAME=\"" + name + "\" VALUE=\"" + value + "\">\r\n";
}

// A complete page of a type, as the writer makes it; with asciiOnly every
// text value is its parameter's name, so the page holds no Japanese text.
std::string PageOf(StageType type, bool asciiOnly = false) {
  StageDocument doc;
  doc.ApplyDefaults(); // start-up values leave the map texts empty, which no page can hold
  doc.stageType = type;
  if (asciiOnly)
    for (const GameParameter& p : AllParameters())
      if (p.kind == ParamKind::Text) doc.SetText(p.id, std::string(p.name));
  return JoinLinesCrLf(WriteHtml(doc, {}));
}

class HtmlReaderTest : public ::testing::Test {
 protected:
  // The file is rewritten on each call, so a test can read several pages in turn into the same
  // document.
  ReadOutcome Read(const std::string& page, HtmlReadOptions options = {false}) {
    fx.folder.Write("page.htm", page);
    return ReadHtml(doc, fx.folder.file("page.htm"), fx.context, options);
  }
  FileFixture fx;
  StageDocument doc;
};

TEST_F(HtmlReaderTest, TypeIsDecidedByThePage) {
  struct Case {
    std::string page;
    StageType type;
  } cases[] = {
      {PageOf(StageType::OneStage), StageType::OneStage},
      {PageOf(StageType::FourStage), StageType::FourStage},
      {PageOf(StageType::MapStage), StageType::MapStage},
      {Tag("scroll_mode_s", "1"), StageType::FourStage},
      {Tag("stage_select", "2"), StageType::MapStage},
      {Tag("stage_select", "3") + Tag("scroll_mode_s", "1"), StageType::FourStage},
  };
  for (const Case& c : cases) {
    // One Yes covers the continue question that the single-tag pages raise.
    fx.dialogs.answers.assign(1, Answer::Yes);
    EXPECT_EQ(Read(c.page), ReadOutcome::Completed);
    EXPECT_EQ(doc.stageType, c.type);
    EXPECT_TRUE(doc.loaded);
  }
}

TEST_F(HtmlReaderTest, CompletePageReadsWithoutErrors) {
  EXPECT_EQ(Read(PageOf(StageType::MapStage)), ReadOutcome::Completed);
  EXPECT_TRUE(fx.dialogs.errors.empty());
  EXPECT_TRUE(fx.dialogs.questions.empty());
  EXPECT_TRUE(doc.loaded);
  EXPECT_EQ(doc.headerLines, (std::vector<std::string>{"<HTML>", "<BODY>"}));
  EXPECT_EQ(doc.footerLines, (std::vector<std::string>{"</BODY>", "</HTML>"}));
}

// "map1-5" fills columns 60..119 of row 5 and "map2-29" starts row 29 at column 120, so the number
// after "map" picks a 60-column block.
TEST_F(HtmlReaderTest, RowsAreTakenCharacterByCharacter) {
  const std::string row = "AB.0" + std::string(60, 'z');
  EXPECT_EQ(Read(Tag("map1-5", row) + Tag("map2-29", "+-*/")), ReadOutcome::Completed);
  EXPECT_EQ(doc.stages[0].at(60, 5), 1);
  EXPECT_EQ(doc.stages[0].at(61, 5), 2);
  EXPECT_EQ(doc.stages[0].at(62, 5), 0);
  EXPECT_EQ(doc.stages[0].at(63, 5), 255); // "0" is no tile
  EXPECT_EQ(doc.stages[0].at(119, 5), 52); // characters after the 60th are ignored
  EXPECT_EQ(doc.stages[0].at(120, 5), 0);
  EXPECT_EQ(doc.stages[0].at(123, 29), 65);
  // A short row leaves 255 past its end, while a missing row leaves 0.
  EXPECT_EQ(doc.stages[0].at(124, 29), 255); // beyond a short row
  EXPECT_EQ(doc.stages[0].at(0, 0), 0);      // missing rows are empty, without errors
}

TEST_F(HtmlReaderTest, FourStagePageWithoutStageRowsIsEmptyAndSilent) {
  doc.stages[1].at(4, 4) = 9;
  // Only the type tag and one row of stage 0; stage 1 is still cleared, though the page names none
  // of its rows.
  const std::string page = Tag("scroll_mode_s", "2") + Tag("map0-0", "A");
  fx.dialogs.answers.assign(1, Answer::Yes); // the other parameters are missing
  ASSERT_EQ(Read(page), ReadOutcome::Completed);
  EXPECT_EQ(doc.stageType, StageType::FourStage);
  EXPECT_EQ(doc.stages[1], StageGrid{});
  for (const std::string& error : fx.dialogs.errors) EXPECT_EQ(error.find("map"), std::string::npos) << error;
  EXPECT_EQ(doc.Int(P::scroll_mode_s), 2);
  EXPECT_EQ(doc.Int(P::scroll_mode_t), 1); // missing integer reads 1
}

TEST_F(HtmlReaderTest, MapPageWithoutWorldRows) {
  fx.dialogs.answers.assign(1, Answer::Yes);
  ASSERT_EQ(Read(Tag("stage_select", "2")), ReadOutcome::Completed);
  EXPECT_EQ(doc.stageType, StageType::MapStage);
  // "<notExist>" is read like a row: "E" and "i" are world codes.
  EXPECT_EQ(doc.world.at(0, 0), 0);  // "<"
  EXPECT_EQ(doc.world.at(4, 0), 5);  // "E"
  EXPECT_EQ(doc.world.at(6, 0), 14); // "i"
  EXPECT_EQ(doc.world.at(14, 8), 0);
  // The first error is the first missing world row.
  EXPECT_EQ(fx.dialogs.errors[0], "エラー0 パラメータ\"chizu-0\"の値が見つかりません。");
  EXPECT_EQ(doc.Text(P::mes1_name), "<notExist>");
}

TEST_F(HtmlReaderTest, ParametersOfOtherTypesKeepTheirValues) {
  doc.SetText(P::mes1_name, "kept");
  doc.SetInt(P::stage_max, 3);
  doc.SetText(P::filename_chizu, "mine.gif");
  fx.dialogs.answers.assign(1, Answer::Yes);
  // A page with only time_max: mes1_name, stage_max and filename_chizu keep their values, while
  // url1 reads the placeholder.
  ASSERT_EQ(Read(Tag("time_max", "5")), ReadOutcome::Completed);
  EXPECT_EQ(doc.Text(P::mes1_name), "kept");
  EXPECT_EQ(doc.Int(P::stage_max), 3);
  EXPECT_EQ(doc.Text(P::filename_chizu), "mine.gif"); // only map pages carry it
  EXPECT_EQ(doc.Int(P::time_max), 5);
  EXPECT_EQ(doc.Text(P::url1), "<notExist>");
}

TEST_F(HtmlReaderTest, ErrorsAreNumberedAndTheUserMayStop) {
  fx.dialogs.answers.assign(1, Answer::No);
  doc.headerLines = {"old"};
  // An empty value counts as missing, and the scripted No stops the read.
  EXPECT_EQ(Read(Tag("time_max", "")), ReadOutcome::Stopped);
  ASSERT_FALSE(fx.dialogs.errors.empty());
  EXPECT_EQ(fx.dialogs.errors[0], "エラー0 パラメータ\"time_max\"の値が見つかりません。");
  EXPECT_EQ(fx.dialogs.errors[1].rfind("エラー1 ", 0), 0u);
  ASSERT_EQ(fx.dialogs.questions.size(), 1u);
  // The question's title carries the number of errors.
  EXPECT_EQ(fx.dialogs.questions[0].title, "エラー" + std::to_string(fx.dialogs.errors.size()) + "個");
  EXPECT_EQ(fx.dialogs.questions[0].text, "エラーがありました。続行しますか？");
  EXPECT_EQ(fx.dialogs.notices, (std::vector<std::string>{"ストップしました。\r\nファイルの中身を確認してください。"}));
  EXPECT_FALSE(doc.loaded);
  EXPECT_EQ(doc.headerLines, std::vector<std::string>{"old"}); // stopped before the reload
  EXPECT_EQ(doc.Int(P::time_max), 1);                          // values read so far stay
}

// What the code detection calls binary is refused before anything is read
// or asked; a page whose stray control byte comes after its Japanese text is
// still a page.
TEST_F(HtmlReaderTest, BinaryFilesAreRefusedAsNoPage) {
  // An ASCII-only page, so only the added bytes decide what the detection finds.
  const std::string page = PageOf(StageType::OneStage, true);
  struct Case {
    const char* what;
    std::string bytes;
    ReadOutcome outcome;
  } cases[] = {
      {"a NUL byte at the start", std::string(1, '\0') + page, ReadOutcome::Stopped},
      {"a byte 255 in the page", page.substr(0, 100) + "\xFF" + page.substr(100), ReadOutcome::Stopped},
      {"a control byte after Shift-JIS text", Tag("url1", Sjis("漢字")) + page + "\x01", ReadOutcome::Completed},
  };
  for (const Case& c : cases) {
    StageDocument fresh;
    // A fresh document for each case, so loaded and headerLines cannot carry over from a previous
    // case.
    doc = fresh;
    doc.headerLines = {"old"};
    fx.dialogs.notices.clear();
    fx.dialogs.questions.clear();
    EXPECT_EQ(Read(c.bytes), c.outcome) << c.what;
    // A completed read has nothing more to check here.
    if (c.outcome == ReadOutcome::Completed) continue;
    EXPECT_EQ(fx.dialogs.notices, std::vector<std::string>{kNotAPageMessage + fx.folder.file("page.htm")}) << c.what;
    EXPECT_TRUE(fx.dialogs.questions.empty()) << c.what;
    EXPECT_TRUE(fx.dialogs.errors.empty()) << c.what;
    EXPECT_EQ(doc.headerLines, std::vector<std::string>{"old"}) << c.what;
    EXPECT_FALSE(doc.loaded) << c.what;
  }
}

TEST_F(HtmlReaderTest, AValueThatIsNoIntegerStopsTheRead) {
  try {
    // time_max comes before game_speed, so it is stored before the throw.
    Read(PageOf(StageType::OneStage) + Tag("time_max", "77") + Tag("game_speed", "fast"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "'fast' は整数ではありません");
  }
  EXPECT_FALSE(doc.loaded);
  EXPECT_EQ(doc.Int(P::time_max), 77); // read before the stop
}

TEST_F(HtmlReaderTest, ByteParametersWrap) {
  ASSERT_EQ(Read(PageOf(StageType::OneStage) + Tag("scroll_mode", "300") + Tag("score_v", "200")),
            ReadOutcome::Completed);
  // The values wrap to a signed byte: 300 - 256 = 44 and 200 - 256 = -56.
  EXPECT_EQ(doc.Int(P::scroll_mode), 44);
  EXPECT_EQ(doc.Int(P::score_v), -56);
}

TEST_F(HtmlReaderTest, NameIsKeptOnlyForALoadedNamedDocument) {
  const std::string page = PageOf(StageType::OneStage);
  doc.documentName = "/x/game.zpp";
  // The first read finds the document not yet loaded and names it kUntitled; the second finds it
  // loaded by the first read and keeps its name.
  Read(page);
  EXPECT_EQ(doc.documentName, kUntitled); // not loaded yet
  doc.documentName = "/x/game.zpp";
  Read(page);
  EXPECT_EQ(doc.documentName, "/x/game.zpp");
  EXPECT_FALSE(doc.modified());
}

TEST_F(HtmlReaderTest, JisAndEucPagesReadLikeTheirShiftJisForm) {
  // "漢字" as JIS X 0208 (0x34 0x41, 0x3B 0x7A) in each code.
  const std::string value = Sjis("漢字");
  const std::string jis = "\x1B$B4A;z\x1B(B";
  const std::string euc = "\xB4\xC1\xBB\xFA";
  const std::string base = PageOf(StageType::FourStage, true);
  Read(base + Tag("url1", value));
  const StageDocument fromSjis = doc;
  // Each encoded page must read to the same document as the Shift-JIS one, parameter by parameter.
  for (const std::string& encoded : {jis, euc}) {
    StageDocument fresh;
    doc = fresh;
    Read(base + Tag("url1", encoded));
    EXPECT_EQ(doc.Text(P::url1), value);
    EXPECT_EQ(doc.stages, fromSjis.stages);
    for (const GameParameter& p : AllParameters()) {
      EXPECT_EQ(doc.Text(p.id), fromSjis.Text(p.id)) << p.name;
      EXPECT_EQ(doc.Int(p.id), fromSjis.Int(p.id)) << p.name;
    }
  }
}

TEST_F(HtmlReaderTest, MissingImagesAreOfferedFromThePageFolder) {
  // The page lies in a folder of its own; the HTML folder has none of the images.
  TempDir pageFolder;
  pageFolder.Write("title.gif", "GIF89a-title");
  pageFolder.Write("page.htm", PageOf(StageType::OneStage));
  // The answers go to the four questions in order; the second, No, is the one that sets the
  // standard ending name.
  fx.dialogs.answers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Yes};
  ASSERT_EQ(ReadHtml(doc, pageFolder.file("page.htm"), fx.context), ReadOutcome::Completed);

  ASSERT_EQ(fx.dialogs.questions.size(), 4u);
  EXPECT_EQ(fx.dialogs.questions[0].title, "警告");
  // The question names the missing image in the HTML folder, which is where the title image is
  // then copied from the page folder.
  EXPECT_EQ(fx.dialogs.questions[0].text, fx.folder.dir() + "title.gif\r\n上記タイトル画像が存在しません。\r\n"
                                                            "HTMLファイルのあったフォルダからコピーしますか？");
  EXPECT_EQ(fx.dialogs.questions[3].text.find("上記パターン画像が存在しません。") != std::string::npos, true);
  EXPECT_EQ(fx.folder.Read("title.gif"), "GIF89a-title");
  EXPECT_EQ(fx.dialogs.notices, (std::vector<std::string>{"コピーしました"})); // the others are not there to copy
  EXPECT_EQ(doc.Text(P::filename_ending), "ending.gif");                       // "No" sets the standard name
  EXPECT_EQ(fx.dialogs.pausedMilliseconds, 1000);                              // after the pattern question
}

TEST_F(HtmlReaderTest, ImageNamesCannotLeaveTheirFolders) {
  TempDir pageFolder;
  // The title name climbs out of its folder, so the Yes to copy it ends in the failure notice.
  pageFolder.Write("page.htm", PageOf(StageType::OneStage) + Tag("filename_title", "../escape.gif"));
  TempDir outside;
  fx.dialogs.answers = {Answer::Yes, Answer::No, Answer::No, Answer::No};
  ASSERT_EQ(ReadHtml(doc, pageFolder.file("page.htm"), fx.context), ReadOutcome::Completed);
  EXPECT_EQ(fx.dialogs.notices.at(0), "コピー出来ませんでした。\r\nファイルが存在するか確認してください");
}

} // namespace
} // namespace zt
