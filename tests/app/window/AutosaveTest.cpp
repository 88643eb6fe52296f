// The autosave of unsaved work and the offer to restore it, in the window:
// what is written, when it goes, the password that protects it, and the
// question at start-up with both answers.

#include "MainWindowFixture.h"

#include "app/config/RecentFiles.h"
#include "app/window/Autosave.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "app/window/PageControl.h"
#include "document/ShiftJisText.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "formats/Cryptogram.h"
#include "formats/PathText.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <QAction>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

#include <sys/stat.h>
#include <unistd.h>

namespace zt::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Every test starts from a window holding a new four-stage document. The helpers reach the live
// document and the recovery folder so that a test can edit, fire the autosave and look at what it
// left on disk.
class AutosaveTest : public MainWindowFixture {
 protected:
  // The window is built before the document, since every helper below, Doc() included, goes
  // through window.
  void SetUp() override {
    Window();
    NewDocument(StageType::FourStage);
  }
  // This run's recovery project (the test process is the editor).
  std::string Own() const { return home.file("recovery/recovery-" + std::to_string(::getpid()) + ".zpp"); }
  // Gives the recovery folder's file names, without the ".lock" files, so a test can compare them
  // with a fixed list. std::filesystem::directory_iterator throws if the folder does not exist.
  Lines RecoveryFiles() const {
    Lines names;
    for (const fs::directory_entry& file : fs::directory_iterator(home.file("recovery")))
      if (file.path().extension() != ".lock") names.push_back(file.path().filename().string());
    // Directory order is unspecified, so the names are sorted. Alphabetically ".name" < ".sri" <
    // ".zpp", which is the order the restore test expects.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Writes 27 at (10, 10) of the shown stage through the pen. This marks the document modified and
  // gives the editor one step that Undo can take back.
  void Edit() { window->mapPage().view().PenSetCell(27, 10, 10); }
  // A tick of the timer, and the files as it left them.
  void Tick() {
    window->autosave().Tick();
    // Settle follows the tick here and also follows the actions expected to remove the file, so
    // every check on disk comes after it.
    Settle();
  }
  void Settle() { window->autosave().Settle(); }
  // Recovery files as a run that was killed leaves them.
  void LeaveWork(const std::string& base, const StageDocument& work, const std::string& name,
                 const std::optional<std::string>& password = std::nullopt) {
    // The project text is joined with CRLF and, when a password is given, encrypted with it.
    std::string bytes = JoinLinesCrLf(ProjectLines(work));
    if (password) bytes = EncryptBytes(bytes, *password, 0);
    // A fresh home may have no recovery folder yet; create_directories does nothing when it is
    // already there.
    fs::create_directories(home.file("recovery"));
    // The three files share one base name: ".zpp" holds the project, ".name" holds the document's
    // own path on one CRLF line, and ".sri" holds the bookmarks, written only when there are any.
    home.Write("recovery/" + base + ".zpp", bytes);
    home.Write("recovery/" + base + ".name", name + "\r\n");
    if (!work.bookmarks.empty()) WriteTextLines(home.file("recovery/" + base + ".sri"), work.bookmarks);
  }
  // Returns a reference, so tests change the window's live document, its bookmarks and modified
  // mark, and not a copy.
  StageDocument& Doc() { return window->document(); }
};

// After a save to game.zpp and an edit, a tick writes this run's recovery project but keeps the
// document's name, its modified mark, the title and the recent files. The copy reads back to the
// same stages and bookmarks, and its ".name" file holds the real path.
TEST_F(AutosaveTest, WritesTheModifiedDocumentWithoutTouchingNameMarkTitleOrRecentFiles) {
  // Save takes its path from this queued choice.
  files.saves.push_back(FileChoice{home.file("game.zpp"), 0});
  window->commands().action(Command::Save)->trigger();
  Doc().bookmarks = {"mark,3,4"};
  Edit();
  // Captured before the tick, so the comparisons after it show that the tick changed neither.
  const std::string title = window->windowTitle().toStdString();
  const auto recent = window->recentFiles().entries();
  Tick();
  ASSERT_TRUE(fs::exists(Own()));
  EXPECT_EQ(Doc().documentName, home.file("game.zpp"));
  EXPECT_TRUE(Doc().modified());
  EXPECT_EQ(window->windowTitle().toStdString(), title);
  EXPECT_EQ(window->recentFiles().entries(), recent);

  // The recovery copy is read as an ordinary project, with the window's own file context.
  StageDocument back;
  FileContext context = window->MakeFileContext();
  ASSERT_EQ(ReadProject(back, Own(), context), ReadOutcome::Completed);
  EXPECT_EQ(back.stages, Doc().stages);
  EXPECT_EQ(back.bookmarks, Doc().bookmarks);
  // ChangeFileExt swaps ".zpp" for ".name". The single line there is the saved path, so a later
  // restore can give the work back its real name.
  EXPECT_EQ(ReadTextLines(ChangeFileExt(Own(), ".name")), Lines{home.file("game.zpp")});

  // Undone back to the save: nothing is left to recover.
  window->mapPage().view().editor().Undo();
  // This is an ASSERT, since the check that follows only means something once undo has brought the
  // document back to its saved state.
  ASSERT_FALSE(Doc().modified());
  Tick();
  // A tick with nothing modified deletes the recovery file written earlier instead of leaving it
  // behind.
  EXPECT_FALSE(fs::exists(Own()));
}

// Four actions, Save As, a new document, opening another file and a normal close, each must remove
// this run's recovery file once settled. Each is run after an edit and a tick have written that
// file.
TEST_F(AutosaveTest, ASaveANewDocumentAndAReadRemoveTheFileAtOnce) {
  FileContext context = window->MakeFileContext();
  // Written up front, with empty options, so that the read case has a project to open.
  ASSERT_TRUE(WriteProject(Doc(), home.file("other.zpp"), {}, context));
  const struct {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"save",
       [&] {
         files.saves.push_back(FileChoice{home.file("saved.zpp"), 0});
         window->commands().action(Command::SaveAs)->trigger();
       }},
      {"new document", [&] { NewDocument(StageType::OneStage); }},
      {"read",
       [&] {
         dialogs.answers = {Answer::No}; // do not save the changes
         files.opens.push_back(FileChoice{home.file("other.zpp"), 0});
         window->commands().action(Command::Open)->trigger();
       }},
      {"normal close", [&] { window->close(); }},
  };
  // All cases share one window in order. Edit writes the same 27 each round, and after a save or a
  // read that value may already be in the cell, so SetModified(true) forces the mark. The close
  // case comes last because the window is closed after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Edit();
    Doc().SetModified(true);
    Tick();
    ASSERT_TRUE(fs::exists(Own()));
    // No declines saving the changes in the cases that ask about them.
    dialogs.answers = {Answer::No};
    c.action();
    Settle();
    EXPECT_FALSE(fs::exists(Own()));
  }
}

TEST_F(AutosaveTest, AClosingThatCannotStoreTheWindowStateStillRemovesTheFile) {
  Edit();
  Tick();
  ASSERT_TRUE(fs::exists(Own()));
  // With the ini in place, the read-only mode set next makes the window-state store at closing
  // fail.
  config->Write(keys::kWindowMax, false); // the file exists
  ::chmod(home.file("zarnotool.ini").c_str(), 0400);
  dialogs.answers = {Answer::No}; // do not save the changes
  window->close();
  Settle();
  ::chmod(home.file("zarnotool.ini").c_str(), 0600);
  // The mode is put back before any assertion, because a failing ASSERT returns early and would
  // otherwise leave the ini read-only.
  EXPECT_FALSE(fs::exists(Own())) << "the next start would offer work the user discarded";
  ASSERT_FALSE(dialogs.notices.empty());
  // The notice must name the file that could not be written.
  EXPECT_NE(dialogs.notices.back().find("zarnotool.ini"), std::string::npos) << dialogs.notices.back();
}

TEST_F(AutosaveTest, WhatAPasswordProtectsIsWrittenEncrypted) {
  FileContext context = window->MakeFileContext();
  ASSERT_TRUE(WriteProject(Doc(), home.file("locked.zpp"), {true, "pw"}, context));
  // True only when the recovery bytes decrypt with "pw", carry no plain "#File Version" header,
  // and decrypt to exactly the current document's project lines.
  const auto encryptedWithPw = [&] {
    const std::string bytes = ReadFileBytes(Own());
    const DecryptedBytes plain = DecryptBytes(bytes, "pw");
    return plain.result == kDecrypted && bytes.find("#File Version") == std::string::npos &&
           SplitLines(plain.plain) == ProjectLines(Doc());
  };

  // Opened from an encrypted project.
  dialogs.answers = {Answer::No};
  // Answers the password prompt that opening the encrypted project raises.
  dialogs.passwords = {std::string("pw")};
  files.opens.push_back(FileChoice{home.file("locked.zpp"), 0});
  window->commands().action(Command::Open)->trigger();
  ASSERT_EQ(Doc().documentName, home.file("locked.zpp"));
  Edit();
  Tick();
  EXPECT_TRUE(encryptedWithPw());

  // The HTML source page's read-back is the same document, still protected.
  window->pages().setCurrentIndex(kSourcePage);
  // Switching away from the source page is what reads its text back into the document. The tick
  // after that must still encrypt.
  window->pages().setCurrentIndex(kMapPage);
  Tick();
  EXPECT_TRUE(encryptedWithPw());

  // Saved encrypted under a new name.
  dialogs.answers = {Answer::No}; // the edit is not kept
  // No lets the new one-stage document replace the edited one. The save that follows, with "pw",
  // is what protects the new file.
  NewDocument(StageType::OneStage);
  files.saves.push_back(FileChoice{home.file("new.zpp"), 0});
  dialogs.passwords = {std::string("pw")};
  window->commands().action(Command::SaveEncrypted)->trigger();
  ASSERT_EQ(Doc().documentName, home.file("new.zpp"));
  Edit();
  Tick();
  EXPECT_TRUE(encryptedWithPw());

  // A plain document read afterwards is written plain.
  ASSERT_TRUE(WriteProject(Doc(), home.file("plain.zpp"), {}, context));
  dialogs.answers = {Answer::No};
  files.opens.push_back(FileChoice{home.file("plain.zpp"), 0});
  window->commands().action(Command::Open)->trigger();
  // The value is 28 and not 27, so the write is a real change for the tick to save.
  window->mapPage().view().PenSetCell(28, 10, 10); // the file holds 27 there already
  Tick();
  // rfind with position 0 checks that the file begins with the plain header.
  EXPECT_EQ(ReadFileBytes(Own()).rfind("#File Version", 0), 0u);
}

// Work left under another process id is offered with its saved name and time. Declining keeps or
// deletes the files according to the second answer. Accepting restores stages, bookmarks and name
// as a modified document and moves the files to this run's id.
TEST_F(AutosaveTest, LeftWorkIsOfferedWithItsNameAndTime) {
  StageDocument work = Doc();
  work.stages[3].at(7, 8) = 27;
  work.bookmarks = {"mark,7,8"};
  LeaveWork("recovery-999991", work, "/home/user/game.zpp");
  // The question is a fixed sentence, CRLF, the saved name and CRLF. Only this prefix is compared,
  // since the write time follows it.
  const std::string question = "前回、保存されていない編集内容があります。復元しますか？\r\n/home/user/game.zpp\r\n";

  // Both cases decline the restore. The second question asks whether to delete the work: No keeps
  // the file, Yes removes it.
  const struct {
    const char* name;
    std::deque<Answer> answers;
    bool restored, kept;
  } cases[] = {
      {"いいえ, then いいえ to deleting it", {Answer::No, Answer::No}, false, true},
      {"いいえ, then はい to deleting it", {Answer::No, Answer::Yes}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared each round, so index 0 is this round's offer.
    dialogs.questions.clear();
    dialogs.answers = c.answers;
    window->autosave().OfferRecovery();
    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.questions[0].text.substr(0, question.size()), question);
    EXPECT_EQ(dialogs.questions[0].buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.questions[1].text, "復元しない内容は削除されます。よろしいですか？");
    EXPECT_EQ(home.Exists("recovery/recovery-999991.zpp"), c.kept);
    EXPECT_NE(Doc().stages, work.stages);
  }

  // The second case deleted the files, so they are written again before the round that accepts.
  LeaveWork("recovery-999991", work, "/home/user/game.zpp");
  dialogs.questions.clear();
  dialogs.answers = {Answer::Yes};
  window->autosave().OfferRecovery();
  Settle();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  // The question ends with CRLF and a time in the form 2000/01/31 12:34:56.
  EXPECT_TRUE(
      std::regex_search(dialogs.questions[0].text, std::regex("\\r\\n\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$")))
      << "the time it was written";
  EXPECT_EQ(Doc().stages, work.stages);
  EXPECT_EQ(Doc().bookmarks, work.bookmarks);
  EXPECT_EQ(Doc().documentName, "/home/user/game.zpp");
  // Restored work is unsaved, so it is marked modified, the title shows "* " before the name, and
  // no recovery path enters the recent files.
  EXPECT_TRUE(Doc().modified());
  EXPECT_EQ(window->windowTitle().toStdString(), "Zarno Tool++ - * game.zpp");
  for (const std::string& entry : window->recentFiles().entries()) EXPECT_EQ(entry.find("recovery"), std::string::npos);
  // The work now belongs to this run.
  const std::string own = "recovery-" + std::to_string(::getpid());
  // Exactly three names are left, so the files of 999991 are gone and the work now carries this
  // run's id with all three extensions.
  EXPECT_EQ(RecoveryFiles(), (Lines{own + ".name", own + ".sri", own + ".zpp"}));
}

// A wrong password leaves the document as it was and keeps the file for the next start. The right
// one restores the work under its own name, and this run's recovery copy is again encrypted with
// "pw".
TEST_F(AutosaveTest, EncryptedWorkIsRestoredWithItsPasswordAndStaysEncrypted) {
  StageDocument work = Doc();
  work.stages[0].at(1, 2) = 27;
  LeaveWork("recovery-999992", work, "/home/user/locked.zpp", "pw");
  dialogs.answers = {Answer::Yes};
  dialogs.passwords = {std::string("wrong")};
  window->autosave().OfferRecovery();
  EXPECT_NE(Doc().stages, work.stages);
  EXPECT_TRUE(home.Exists("recovery/recovery-999992.zpp")) << "offered again at the next start";

  dialogs.answers = {Answer::Yes};
  dialogs.passwords = {std::string("pw")};
  window->autosave().OfferRecovery();
  Settle();
  EXPECT_EQ(Doc().stages, work.stages);
  EXPECT_EQ(Doc().documentName, "/home/user/locked.zpp");
  EXPECT_EQ(DecryptBytes(ReadFileBytes(Own()), "pw").result, kDecrypted);
}

} // namespace
} // namespace zt::test
