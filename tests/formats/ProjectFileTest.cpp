/*
 * Exercises the project file. ProjectLines lays a document out as text lines, WriteProject saves
 * them (optionally enciphered, with a bookmark file beside them), ReadProject loads them back, and
 * ReadCmd imports a key=value stage file. The fixture owns a temporary folder, scripted dialogs
 * and a file context. Save returns the written path, or an empty string when the write is refused;
 * Open reads into the fixture's document so its earlier state can be checked afterwards; ErrorOf
 * turns a thrown FileError into its message. The layout is a version header, a type label and
 * number, the rows and values, then header lines, <split>, footer lines and <split>.
 */
#include "formats/ProjectFile.h"

#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"
#include "formats/Cryptogram.h"
#include "formats/FileError.h"
#include "formats/TextFile.h"
#include "support/FileFixture.h"
#include "support/SampleDocuments.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using P = ParamId;
using Lines = std::vector<std::string>;

class ProjectFileTest : public ::testing::Test {
 protected:
  // value_or turns a refused write into an empty string, which the tests compare against.
  std::string Save(StageDocument& d, const std::string& name, ProjectWriteOptions options = {}) {
    return WriteProject(d, fx.folder.file(name), options, fx.context).value_or("");
  }
  // Reads into the fixture's doc, so state set before the call shows what a read keeps or
  // replaces.
  ReadOutcome Open(const std::string& name) { return ReadProject(doc, fx.folder.file(name), fx.context); }
  // Empty when the read returns normally, a Stopped outcome included; only a FileError yields
  // text.
  std::string ErrorOf(const std::string& name) {
    try {
      Open(name);
    } catch (const FileError& e) {
      return e.what();
    }
    return "";
  }

  test::FileFixture fx;
  StageDocument doc;
};

// game_speed, the last value, sits on a different 1-based line per type. One stage: 4 heading
// lines, 30 rows and 71 common values give 105. Four stages add 90 rows and 20 values, giving 215.
TEST_F(ProjectFileTest, LayoutPerType) {
  struct Case {
    StageType type;
    std::size_t gameSpeedLine; // 1-based
    const char* label;
  } cases[] = {{StageType::OneStage, 105, "#1ステージ"},
               {StageType::FourStage, 215, "#4ステージ"},
               {StageType::MapStage, 288, "#地図版"}};
  for (const Case& c : cases) {
    StageDocument d = test::SampleDocument(c.type);
    d.SetInt(P::game_speed, 4321);
    const Lines lines = ProjectLines(d);
    EXPECT_EQ(lines[0], "#File Version");
    EXPECT_EQ(lines[1], "3");
    EXPECT_EQ(lines[2], Sjis(c.label));
    EXPECT_EQ(lines[3], std::to_string(static_cast<int>(c.type)));
    EXPECT_EQ(lines[c.gameSpeedLine - 1], "4321");
    // header, "<split>", footer, "<split>"
    EXPECT_EQ(lines.size(), c.gameSpeedLine + d.headerLines.size() + 1 + d.footerLines.size() + 1);
    EXPECT_EQ(lines[c.gameSpeedLine + d.headerLines.size()], "<split>");
    EXPECT_EQ(lines.back(), "<split>");
  }
}

// Each of the 180 cells in a row is two hexadecimal digits, so 65 is 41 and 255 is FF in a
// 360-character line.
TEST_F(ProjectFileTest, CellsAreTwoHexDigits) {
  doc.stageType = StageType::OneStage;
  doc.stages[0].at(0, 0) = 65;
  doc.stages[0].at(179, 0) = 255;
  doc.stages[1].at(0, 0) = 7; // not written for one stage
  const Lines lines = ProjectLines(doc);
  EXPECT_EQ(lines[4].size(), 360u);
  EXPECT_EQ(lines[4].substr(0, 4), "4100");
  EXPECT_EQ(lines[4].substr(356), "00FF");
  Save(doc, "one.zpp");
  StageDocument back;
  ASSERT_EQ(ReadProject(back, fx.folder.file("one.zpp"), fx.context), ReadOutcome::Completed);
  EXPECT_EQ(back.stages[0].at(179, 0), 255);
  EXPECT_EQ(back.stages[1].at(0, 0), 0);
}

// Reading sets documentName and loaded but leaves the modified flag, and the current stage of a
// four-stage document, as they were.
TEST_F(ProjectFileTest, ReadingSetsNameAndLoadsButNotModified) {
  StageDocument d = test::SampleDocument(StageType::FourStage);
  const std::string path = Save(d, "game.zpp");
  doc.SetModified(true);
  doc.currentStage = 2;
  ASSERT_EQ(Open("game.zpp"), ReadOutcome::Completed);
  EXPECT_EQ(doc.documentName, path);
  EXPECT_TRUE(doc.loaded);
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(doc.currentStage, 2);
  EXPECT_EQ(doc.stages, d.stages);
  EXPECT_EQ(doc.headerLines, d.headerLines);
  EXPECT_EQ(fx.dialogs.log.back(), "opened : " + path);
  EXPECT_EQ(doc.stageType, StageType::FourStage);

  // The second read replaces the header and footer lines instead of appending to them.
  ASSERT_EQ(Open("game.zpp"), ReadOutcome::Completed); // a second read does not add up header lines
  EXPECT_EQ(doc.headerLines, d.headerLines);
  EXPECT_EQ(doc.footerLines, d.footerLines);
}

TEST_F(ProjectFileTest, OneStageReadShowsStageOne) {
  StageDocument d = test::SampleDocument(StageType::OneStage);
  Save(d, "one.zpp");
  doc.currentStage = 3;
  ASSERT_EQ(Open("one.zpp"), ReadOutcome::Completed);
  // A one-stage read switches to stage index 0.
  EXPECT_EQ(doc.currentStage, 0);
}

TEST_F(ProjectFileTest, VersionTwoHasNoStageNumberColour) {
  StageDocument d = test::SampleDocument(StageType::FourStage);
  Lines lines = ProjectLines(d);
  lines[1] = "2";
  // The last three four-stage values come after score_1up_2, right before
  // the common group (72 values less filename_chizu).
  const std::size_t kaishi = 4 + 120 + 17;
  // 4 heading lines, 120 rows and 17 values put the three kaishi values at index 141; removing
  // them gives the version 2 layout.
  lines.erase(lines.begin() + kaishi, lines.begin() + kaishi + 3);
  WriteTextLines(fx.folder.file("v2.zpp"), lines);
  doc.SetInt(P::kaishi_red, 11);
  doc.SetInt(P::kaishi_green, 12);
  doc.SetInt(P::kaishi_blue, 13);
  // The version 2 read skips those three values, so they keep the values set above, while
  // score_1up_2 before them and game_speed after them still line up.
  ASSERT_EQ(Open("v2.zpp"), ReadOutcome::Completed);
  EXPECT_EQ(doc.Int(P::kaishi_red), 11);
  EXPECT_EQ(doc.Int(P::kaishi_blue), 13);
  EXPECT_EQ(doc.Int(P::game_speed), d.Int(P::game_speed));
  EXPECT_EQ(doc.Int(P::score_1up_2), d.Int(P::score_1up_2));
}

TEST_F(ProjectFileTest, OldVersionIsRefusedAndChangesNothing) {
  // Version 1 is refused with a notice and a Stopped outcome before any cell or the loaded flag
  // changes.
  fx.folder.Write("old.zpp", "#File Version\r\n1\r\n#1\r\n0\r\n");
  doc.stages[0].at(1, 1) = 5;
  EXPECT_EQ(Open("old.zpp"), ReadOutcome::Stopped);
  EXPECT_EQ(fx.dialogs.notices, Lines{"ファイルのバージョンが2未満です。"});
  EXPECT_EQ(doc.stages[0].at(1, 1), 5);
  EXPECT_FALSE(doc.loaded);
}

// A newer version is read in full and logs one warning before the opened line.
TEST_F(ProjectFileTest, NewerVersionIsReadWithOneWarningLine) {
  const StageDocument d = test::SampleDocument(StageType::FourStage);
  Lines lines = ProjectLines(d);
  lines[1] = "99";
  WriteTextLines(fx.folder.file("new.zpp"), lines);
  ASSERT_EQ(Open("new.zpp"), ReadOutcome::Completed);
  EXPECT_EQ(doc.stages, d.stages);
  EXPECT_EQ(fx.dialogs.log,
            (Lines{"ファイルのバージョン(99)はこのプログラムより新しいため、正しく読めない部分があるかもしれません。",
                   "opened : " + fx.folder.file("new.zpp")}));
}

// Each broken file makes the read throw a FileError with the given message; a missing line is
// named by its 1-based number.
TEST_F(ProjectFileTest, BrokenFilesEndTheReadWithAMessage) {
  StageDocument d = test::SampleDocument(StageType::MapStage);
  const Lines good = ProjectLines(d);
  struct Case {
    const char* what;
    Lines lines;
    std::string message;
  } cases[] = {
      {"empty", {}, "ファイルが途中で終わっています (1行目がありません)"},
      {"cut after the type", Lines(good.begin(), good.begin() + 4),
       "ファイルが途中で終わっています (5行目がありません)"},
      {"cut in the middle", Lines(good.begin(), good.begin() + 200),
       "ファイルが途中で終わっています (201行目がありません)"},
      {"version not a number", {"#File Version", "x3", "#", "0"}, "'x3' は整数ではありません"},
      {"unknown type", {"#File Version", "3", "#", "5"}, "ステージタイプが正しくありません (5)"},
      {"bad cell",
       [&] {
         Lines l = good;
         // Index 76 (4 + 9 + 63) is a row line; a G at character 6 spoils the fourth cell, which
         // is parsed as $ followed by its two characters.
         l[4 + 9 + 63][6] = 'G';
         return l;
       }(),
       "'$G" + good[76].substr(7, 1) + "' は整数ではありません"},
      {"short row",
       [&] {
         Lines l = good;
         // 359 characters leave the last cell with one digit, so the error quotes $ and that
         // digit.
         l[4 + 9 + 63].resize(359);
         return l;
       }(),
       "'$" + good[76].substr(358, 1) + "' は整数ではありません"},
      {"cut inside the last row",
       [&] {
         // 77 lines whose last row has one character: that line is reported as cut short rather
         // than missing.
         Lines l(good.begin(), good.begin() + 77);
         l.back().resize(1);
         return l;
       }(),
       "ファイルが途中で終わっています (77行目が途中で切れています)"},
      {"cut inside the last number",
       {"#File Version", "3", "#", "-"},
       "ファイルが途中で終わっています (4行目が途中で切れています)"},
      {"no header end",
       [&] {
         Lines l = good;
         // Dropping the closing <split>, the footer and the header's <split> leaves header lines
         // with no end marker.
         l.resize(l.size() - 1 - d.footerLines.size() - 1);
         return l;
       }(),
       "ファイルのヘッダの終わり(<split>)が見つかりません"},
  };
  for (const Case& c : cases) {
    WriteTextLines(fx.folder.file("bad.zpp"), c.lines);
    EXPECT_EQ(ErrorOf("bad.zpp"), c.message) << c.what;
  }
}

TEST_F(ProjectFileTest, ACutAtEveryLineBoundary) {
  // A small project cut among its values names the first missing line; just
  // after them it is complete (the default header and footer are taken);
  // among the header lines the end of the header is missing; after it, it is
  // complete again.
  const StageDocument d = test::SampleDocument(StageType::OneStage);
  const Lines good = ProjectLines(d);
  // values counts the lines before the header; headerEnd indexes the first <split>.
  const std::size_t values = good.size() - d.headerLines.size() - 1 - d.footerLines.size() - 1;
  const std::size_t headerEnd = values + d.headerLines.size(); // the first "<split>"
  for (std::size_t n = 0; n <= good.size(); ++n) {
    SCOPED_TRACE("cut after " + std::to_string(n) + " lines");
    fx.folder.Write("cut.zpp", JoinLinesCrLf(Lines(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n))));
    // Cut among the values, the first missing 1-based line is named. Zero or one line past the
    // values reads as complete. From two lines past them up to the first <split>, the header has
    // no end. From there on the file reads.
    if (n < values)
      EXPECT_EQ(ErrorOf("cut.zpp"), "ファイルが途中で終わっています (" + std::to_string(n + 1) + "行目がありません)");
    else if (n >= values + 2 && n <= headerEnd)
      EXPECT_EQ(ErrorOf("cut.zpp"), "ファイルのヘッダの終わり(<split>)が見つかりません");
    else EXPECT_EQ(Open("cut.zpp"), ReadOutcome::Completed);
  }
}

TEST_F(ProjectFileTest, HeaderAndFooterRules) {
  StageDocument d = test::SampleDocument(StageType::OneStage);
  Lines lines = ProjectLines(d);
  const std::size_t afterValues = 105;
  // A footer without its closing <split> loses its last line, lines after the second <split> are
  // ignored, and a tail of zero or one line takes the header and footer configured in the context.
  struct Case {
    const char* what;
    Lines tail;
    Lines header, footer;
  } cases[] = {
      {"both closed", {"h", "<split>", "f", "<split>"}, {"h"}, {"f"}},
      {"footer not closed: last line left out", {"h", "<split>", "f1", "f2"}, {"h"}, {"f1"}},
      {"two empty parts", {"<split>", "<split>"}, {}, {}},
      {"lines after the end", {"<split>", "f", "<split>", "junk"}, {}, {"f"}},
      {"nothing: the configured files", {}, {"<HTML>", "<BODY>"}, {"</BODY>", "</HTML>"}},
      {"one line: the configured files", {"lonely"}, {"<HTML>", "<BODY>"}, {"</BODY>", "</HTML>"}},
  };
  for (const Case& c : cases) {
    Lines file(lines.begin(), lines.begin() + afterValues);
    file.insert(file.end(), c.tail.begin(), c.tail.end());
    WriteTextLines(fx.folder.file("hf.zpp"), file);
    ASSERT_EQ(Open("hf.zpp"), ReadOutcome::Completed) << c.what;
    EXPECT_EQ(doc.headerLines, c.header) << c.what;
    EXPECT_EQ(doc.footerLines, c.footer) << c.what;
  }
}

TEST_F(ProjectFileTest, FileNames) {
  doc.stageType = StageType::OneStage;
  // A name with no extension gets .zpp, and the full path comes back.
  EXPECT_EQ(Save(doc, "plain"), fx.folder.file("plain.zpp"));
  EXPECT_TRUE(fx.folder.Exists("plain.zpp"));

  // The ".cmd" format is read-only: nothing is written and the user is told.
  EXPECT_EQ(Save(doc, "stage.CMD"), "");
  // A .cmd name in any case is refused, and so is an extension-less name under the all-files
  // filter; neither file appears, and each refusal gives one notice.
  ProjectWriteOptions allFiles;
  allFiles.allFilesFilter = true;
  EXPECT_EQ(Save(doc, "noext", allFiles), "");
  EXPECT_FALSE(fx.folder.Exists("stage.CMD"));
  EXPECT_FALSE(fx.folder.Exists("noext.cmd"));
  EXPECT_EQ(fx.dialogs.notices.size(), 2u);
}

TEST_F(ProjectFileTest, BookmarkFileBesideTheProject) {
  doc.stageType = StageType::OneStage;
  Save(doc, "a.zpp");
  // The .sri file beside the project is written only when there are bookmarks; otherwise an
  // existing one is left as it was.
  EXPECT_FALSE(fx.folder.Exists("a.sri")); // no bookmarks: nothing written
  fx.folder.Write("a.sri", "old\r\n");
  Save(doc, "a.zpp");
  EXPECT_EQ(fx.folder.Read("a.sri"), "old\r\n"); // ... and an existing file left alone

  doc.bookmarks = {Sjis("しおり1") + ",120,5,2", "b,0,0,0"};
  Save(doc, "a.zpp");
  // One bookmark per line, each ending in CR LF.
  EXPECT_EQ(fx.folder.Read("a.sri"), Sjis("しおり1") + ",120,5,2\r\nb,0,0,0\r\n");

  StageDocument back;
  ASSERT_EQ(ReadProject(back, fx.folder.file("a.zpp"), fx.context), ReadOutcome::Completed);
  EXPECT_EQ(back.bookmarks, doc.bookmarks);

  // With bookmarksWithProjects off, reading keeps the document's own bookmarks.
  fx.context.settings.bookmarksWithProjects = false;
  StageDocument other;
  other.bookmarks = {"mine,1,1,0"};
  ASSERT_EQ(ReadProject(other, fx.folder.file("a.zpp"), fx.context), ReadOutcome::Completed);
  EXPECT_EQ(other.bookmarks, Lines{"mine,1,1,0"});
}

TEST_F(ProjectFileTest, EncryptedProjects) {
  StageDocument d = test::SampleDocument(StageType::MapStage);
  ProjectWriteOptions locked;
  locked.encrypt = true;
  locked.password = "secret";
  Save(d, "locked.zpp", locked);
  // The enciphered file starts with a fixed eight-byte marker.
  EXPECT_EQ(fx.folder.Read("locked.zpp").substr(0, 8), std::string("\x17\x00LOCKED", 8));

  // Each queued password answers one prompt; a wrong one stops the read with a notice and leaves
  // the document unloaded.
  fx.dialogs.passwords = {std::string("wrong")};
  EXPECT_EQ(Open("locked.zpp"), ReadOutcome::Stopped);
  EXPECT_EQ(fx.dialogs.notices.back(), "パスワードが違います");
  EXPECT_FALSE(doc.loaded);

  // No password (nullopt) also stops the read.
  fx.dialogs.passwords = {std::nullopt};
  EXPECT_EQ(Open("locked.zpp"), ReadOutcome::Stopped);

  fx.dialogs.passwords = {std::string("secret")};
  ASSERT_EQ(Open("locked.zpp"), ReadOutcome::Completed);
  EXPECT_EQ(doc.world, d.world);
  EXPECT_EQ(doc.Text(P::serifu12_3), d.Text(P::serifu12_3));
  // The right password loads the document and leaves no tmp.$$$ in the folder.
  EXPECT_FALSE(fx.folder.Exists("tmp.$$$"));

  // An empty password is a wrong one; the enciphered bytes are never parsed.
  fx.dialogs.passwords = {std::string()};
  StageDocument fresh;
  // The document is reset so that the loaded check below reflects this read only.
  doc = fresh;
  EXPECT_EQ(Open("locked.zpp"), ReadOutcome::Stopped);
  EXPECT_EQ(fx.dialogs.notices.back(), "パスワードが違います");
  EXPECT_FALSE(doc.loaded);
}

// Plain text, and the marker followed by filler, are reported as not a project file without the
// queued password being used.
TEST_F(ProjectFileTest, TextThatIsNoProjectIsNotTakenForAnEncryptedOne) {
  for (const std::string& bytes : {std::string("hello\r\n"), std::string("<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n"),
                                   std::string("\x17\x00LOCKED", 8) + std::string(35, '\x9C')}) {
    fx.folder.Write("text.zpp", bytes);
    fx.dialogs.passwords = {std::string("secret")};
    EXPECT_EQ(ErrorOf("text.zpp"), "プロジェクトファイルではありません: " + fx.folder.file("text.zpp"));
    EXPECT_EQ(fx.dialogs.passwords.size(), 1u) << "no password is asked for";
  }
}

// A password that is too long (33 bytes), holds byte 0x9C or is empty is refused before anything
// is written: no new file appears and an existing one keeps its bytes, each case with its own
// notice.
TEST_F(ProjectFileTest, PasswordsThatCouldNeverOpenTheFileAreRefusedBeforeAnythingIsWritten) {
  const struct {
    std::string password;
    std::string notice;
  } cases[] = {
      {std::string(33, 'x'), "パスワードが長すぎます。32バイト（全角16文字）以内にしてください。"},
      {std::string("a\x9C"
                   "b"),
       "パスワードに使えない文字が含まれています。別のパスワードにしてください。"},
      {"", "パスワードが空です。パスワードを入力してください。"},
  };
  fx.folder.Write("old.zpp", "old bytes");
  for (const auto& c : cases) {
    ProjectWriteOptions locked;
    locked.encrypt = true;
    locked.password = c.password;
    EXPECT_EQ(Save(doc, "never.zpp", locked), "");
    EXPECT_FALSE(fx.folder.Exists("never.zpp"));
    EXPECT_EQ(Save(doc, "old.zpp", locked), "");
    EXPECT_EQ(fx.folder.Read("old.zpp"), "old bytes");
    EXPECT_EQ(fx.dialogs.notices.back(), c.notice);
  }
}

// stage_type=1 makes a four-stage document, and the rows go into the current stage, index 2. In
// map1-05=AB0, row 5 from column 60 gets 1, 2 and 255, and the columns past the value get 255. The
// 70-character map0-00 fills only up to column 59, where a gives 27. Columns whose key is missing
// read 255, and stage 0 stays empty.
TEST_F(ProjectFileTest, CmdFilesFillTheCurrentStage) {
  fx.folder.Write("old.cmd",
                  "[stage]\r\nstage_type=1\r\n[stage1]\r\nmap1-05=AB0\r\nmap0-00=" + std::string(70, 'a') + "\r\n");
  doc.currentStage = 2;
  ASSERT_EQ(ReadCmd(doc, fx.folder.file("old.cmd")), ReadOutcome::Completed);
  EXPECT_EQ(doc.stageType, StageType::FourStage);
  EXPECT_TRUE(doc.loaded);
  const StageGrid& grid = doc.stages[2];
  EXPECT_EQ(grid.at(60, 5), 1);
  EXPECT_EQ(grid.at(61, 5), 2);
  EXPECT_EQ(grid.at(62, 5), 255);
  EXPECT_EQ(grid.at(63, 5), 255); // beyond the value
  EXPECT_EQ(grid.at(59, 0), 27);
  EXPECT_EQ(grid.at(60, 0), 255); // a missing key
  EXPECT_EQ(doc.stages[0], StageGrid{});
}

} // namespace
} // namespace zt
