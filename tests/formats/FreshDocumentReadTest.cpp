/*
 * Tests ReadIntoFreshDocument, which runs a reader on a separate document and moves the result
 * into the open document only when the read completes. Each broken file is cut from the lines of a
 * four-stage sample. A read that throws or stops must leave unchanged a snapshot of the open
 * document, its modified-flag notices and the count of shown documents. A completed read must
 * replace the document and call the documentRead hook once the open document holds the new
 * content, before the read's log lines. The open document's observers must stay attached.
 */
#include "formats/FreshDocumentRead.h"

#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"
#include "formats/Cryptogram.h"
#include "formats/FileError.h"
#include "formats/HtmlWriter.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"
#include "support/FileFixture.h"
#include "support/SampleDocuments.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt {
namespace {

using Lines = std::vector<std::string>;

// Everything of a document that a stopped read must leave alone.
struct Observable {
  std::string documentName;
  bool modified;
  int currentStage;
  StageType stageType;
  std::array<StageGrid, kStageCount> stages;
  WorldMapGrid world;
  Lines bookmarks, headerLines;
  std::string pattern;
  bool loaded;
  bool operator==(const Observable&) const = default;
};

// Copies each part a stopped read must not touch; onModifiedChanged is left out, since it is
// checked through a counter.
Observable Observe(const StageDocument& d) {
  return {d.documentName, d.modified(),  d.currentStage,
          d.stageType,    d.stages,      d.world,
          d.bookmarks,    d.headerLines, d.Text(ParamId::filename_pattern),
          d.loaded};
}

class FreshDocumentReadTest : public ::testing::Test {
 protected:
  // The open document gets state that a completed read would replace: one stage, a bookmark, stage
  // 0 and the modified flag set.
  FreshDocumentReadTest() {
    open = test::SampleDocument(StageType::OneStage);
    open.documentName = fx.folder.file("good.zpp");
    open.loaded = true;
    open.currentStage = 0;
    open.bookmarks = {"start,0,0"};
    open.SetModified(true);
    // Counts each modified-flag notice, so a test can see that a stopped read sent none.
    open.onModifiedChanged = [this] { ++modifiedNotices; };
    // The project that the broken files are cut from: four stages, so that
    // a cut inside stage 3 leaves the reader's stage cursor there.
    StageDocument other = test::SampleDocument(StageType::FourStage);
    project = ProjectLines(other);
    page = WriteHtml(other, {});
  }

  // Runs a read through the fresh-document path; returns the error text of
  // a read that threw, or "" otherwise.
  std::string Read(const std::function<ReadOutcome(StageDocument&, FileContext&)>& read) {
    // Only FileError is caught; when the read throws, outcome keeps whatever it held before.
    try {
      outcome = ReadIntoFreshDocument(open, fx.context, read);
    } catch (const FileError& e) {
      return e.what();
    }
    return "";
  }

  std::string WriteLines(const std::string& name, const Lines& lines) {
    WriteTextLines(fx.folder.file(name), lines);
    return fx.folder.file(name);
  }

  test::FileFixture fx;
  StageDocument open;
  Lines project, page;
  int modifiedNotices = 0;
  ReadOutcome outcome = ReadOutcome::Completed;
};

TEST_F(FreshDocumentReadTest, AReadThatStopsLeavesTheOpenDocumentAsItWas) {
  // Only the first 100 lines.
  Lines truncated(project.begin(), project.begin() + 100); // inside stage 3
  Lines cutInRow = project;
  // The index counts four leading lines and then two whole stages, so it lands on row 5 of the
  // third stage, which is cut to 20 characters.
  cutInRow[4 + 2 * kStageHeight + 5].resize(20); // a row of stage 3 ends early
  Lines oldVersion = project;
  oldVersion[1] = "1";
  std::string binary(4000, '\0');
  // i * 37 % 256 puts NUL and other control bytes all through the file.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37 % 256);
  fx.folder.Write("binary.htm", binary);
  // Encrypted with "secret"; the cases below answer "wrong" or cancel the password prompt.
  ASSERT_TRUE(EncryptFile(WriteLines("locked.zpp", project), "secret", false));

  struct Case {
    const char* name;
    std::function<std::string()> file; // writes the file, returns its path
    std::function<ReadOutcome(StageDocument&, const std::string&, FileContext&)> reader;
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> passwords;
    bool throws;
  };
  // Adapters give both readers one signature; the trailing underscore keeps the name apart from
  // the project member.
  const auto project_ = [](StageDocument& d, const std::string& p, FileContext& c) { return ReadProject(d, p, c); };
  const auto html = [](StageDocument& d, const std::string& p, FileContext& c) { return ReadHtml(d, p, c); };
  const Case cases[] = {
      {"binary page", [&] { return fx.folder.file("binary.htm"); }, html, {}, {}, false},
      {"page, いいえ at the error question",
       [&] { return WriteLines("nothing.htm", {"no game here"}); },
       html,
       {Answer::No},
       {},
       false},
      {"truncated project", [&] { return WriteLines("short.zpp", truncated); }, project_, {}, {}, true},
      {"project cut inside a row", [&] { return WriteLines("cut.zpp", cutInRow); }, project_, {}, {}, true},
      {"version below 2", [&] { return WriteLines("old.zpp", oldVersion); }, project_, {}, {}, false},
      {"wrong password", [&] { return fx.folder.file("locked.zpp"); }, project_, {}, {"wrong"}, false},
      {"password cancelled", [&] { return fx.folder.file("locked.zpp"); }, project_, {}, {std::nullopt}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Observable before = Observe(open);
    const int noticesBefore = modifiedNotices;
    fx.documentsShown = 0;
    // The scripted answers and passwords are used up in order by this case's read.
    fx.dialogs.answers = c.answers;
    fx.dialogs.passwords = c.passwords;
    const std::string path = c.file();
    // Reset, so a Stopped seen below can only come from this read.
    outcome = ReadOutcome::Completed;
    const std::string error = Read([&](StageDocument& d, FileContext& ctx) { return c.reader(d, path, ctx); });
    EXPECT_EQ(!error.empty(), c.throws) << error;
    if (!c.throws) {
      // Reads that do not throw must report Stopped.
      EXPECT_EQ(outcome, ReadOutcome::Stopped);
    }
    EXPECT_TRUE(Observe(open) == before);
    EXPECT_EQ(modifiedNotices, noticesBefore);
    // Nothing reached the editor: no document to show.
    EXPECT_EQ(fx.documentsShown, 0);
  }
}

TEST_F(FreshDocumentReadTest, ACompletedReadReplacesTheDocumentAndThenTellsTheEditor) {
  // The bookmark file beside good.zpp supplies the bookmarks the read should bring in.
  fx.folder.Write("good.sri", "mark,1,2\r\n");
  const std::string path = WriteLines("good.zpp", project);
  // The caller hears of the open document once it holds the new one, before
  // the read's log lines are passed on.
  std::vector<std::string> told;
  const std::size_t logBefore = fx.dialogs.log.size();
  // A context of its own, so the hook applies only within this test.
  FileContext context{fx.dialogs, fx.context.settings};
  context.documentRead = [&](StageDocument& d) {
    // Each call is sorted by the document it gets, by whether that document already holds four
    // stages and by whether the log has grown; only "the new document" passes.
    told.push_back(&d != &open                           ? "another document"
                   : d.stageType != StageType::FourStage ? "the old document"
                   : fx.dialogs.log.size() == logBefore  ? "the new document"
                                                         : "the new document after the log");
  };
  // Stage 2 exists in the four-stage project, so it survives the read.
  open.currentStage = 2;
  const ReadOutcome result =
      ReadIntoFreshDocument(open, context, [&](StageDocument& d, FileContext& c) { return ReadProject(d, path, c); });

  EXPECT_EQ(result, ReadOutcome::Completed);
  EXPECT_EQ(open.stages, test::SampleDocument(StageType::FourStage).stages);
  EXPECT_EQ(open.stageType, StageType::FourStage);
  EXPECT_EQ(open.currentStage, 2); // four stages: the reader restores it
  EXPECT_EQ(open.bookmarks, Lines{"mark,1,2"});
  EXPECT_TRUE(open.modified()); // a project read leaves the flag as it was
  EXPECT_TRUE(open.loaded);
  EXPECT_EQ(told, Lines{"the new document"});
  // The read's log line comes last, after the hook.
  EXPECT_EQ(fx.dialogs.log.back(), "opened : " + path);

  // The observers stay with the open document and hear of a changed flag.
  const int notices = modifiedNotices;
  // A reader that only clears the flag; the change must reach the open document's observer exactly
  // once.
  ReadIntoFreshDocument(open, context, [](StageDocument& d, FileContext&) {
    d.SetModified(false);
    return ReadOutcome::Completed;
  });
  EXPECT_EQ(modifiedNotices, notices + 1);
  open.SetModified(true);
  EXPECT_EQ(modifiedNotices, notices + 2);
}

TEST_F(FreshDocumentReadTest, APageWithErrorsReplacesTheDocumentWhenTheUserGoesOn) {
  Lines partial;
  for (const std::string& line : page)
    if (line.find("moji_score") == std::string::npos) partial.push_back(line);
  const std::string path = WriteLines("partial.htm", partial);
  // One Yes answers the continue question raised by the missing moji_score values.
  fx.dialogs.answers = {Answer::Yes};
  const std::string error = Read([&](StageDocument& d, FileContext& c) {
    // The reader names the document itself, and that name is carried into the open document.
    d.documentName = kUntitled;
    return ReadHtml(d, path, c, {false});
  });
  EXPECT_EQ(error, "");
  EXPECT_EQ(outcome, ReadOutcome::Completed);
  EXPECT_EQ(open.documentName, kUntitled);
  // The missing parameter reads as the placeholder text.
  EXPECT_EQ(open.Text(ParamId::moji_score), "<notExist>");
  EXPECT_EQ(open.stages[3], test::SampleDocument(StageType::FourStage).stages[3]);
  EXPECT_TRUE(open.loaded);
  EXPECT_EQ(fx.documentsShown, 1);
}

} // namespace
} // namespace zt
