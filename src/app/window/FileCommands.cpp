/*
 * Carries out the main window's file commands: opening projects, command files and game pages,
 * saving plain and encrypted projects, and writing game pages. Every read goes through
 * ReadFileIntoDocument with a lambda that fills a fresh document, so the editor's document is
 * replaced only as that call decides. Every project write goes through WriteProjectFile, which
 * takes the settings page's values first and adds the written path to the recent files. Save,
 * SaveAs and SaveEncrypted rename the document before WriteProjectAs, which then marks it saved,
 * tells the autosave and refreshes the title.
 */
#include "app/window/FileCommands.h"

#include "app/config/AppConfig.h"
#include "app/window/Autosave.h"
#include "app/window/CommandTable.h"
#include "app/window/FilePicker.h"
#include "editor/core/DocumentEditor.h"
#include "formats/Dialogs.h"
#include "formats/FreshDocumentRead.h"
#include "formats/HtmlReader.h"
#include "formats/HtmlWriter.h"
#include "formats/PathText.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

namespace zt {
namespace {

// The status-bar text after a save: for a document named "a.zpp" it reads "保存しました -> a.zpp".
std::string SavedText(const std::string& name) { return "保存しました -> " + name; }

} // namespace

const StageDocument& FileCommands::document() const { return services_.editor.document(); }

// A single filter entry built from the configured pattern: a label containing the pattern in
// parentheses, then "|", then the same pattern.
std::string FileCommands::HtmlFilter() const {
  const std::string pattern = services_.config.Read(keys::kHtmlExt);
  return "HTMLファイル(" + pattern + ")|" + pattern;
}

void FileCommands::Bind(CommandTable& c) {
  c.Bind(Command::Open, [this] { Open(); });
  c.Bind(Command::Save, [this] { Save(); });
  c.Bind(Command::SaveAs, [this] { SaveAs(); });
  c.Bind(Command::SaveEncrypted, [this] { SaveEncrypted(); });
  c.Bind(Command::LoadHtmlFile, [this] { LoadHtmlFile(); });
  c.Bind(Command::MakeHtmlFile, [this] { MakeHtmlFile(); });
}

// Unlike AskToSaveModified, an unloaded document needs no answer, an untitled one is named through
// a save dialog first, and the result is whether the write succeeded.
bool FileCommands::AskToSaveBeforeClosing() {
  const StageDocument& doc = document();
  if (!doc.loaded || !doc.modified()) return true;
  const Answer answer = services_.dialogs.Ask(
      {"確認", doc.documentName + "は変更されています。\r\n保存しますか？", Buttons::YesNoCancel, Icon::Question});
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::No) return true;
  // Cancelling the name dialog cancels the close.
  if (doc.documentName == kUntitled) {
    const auto choice = services_.files.SaveFile({"game.zpp", kProjectFilter});
    if (!choice) return false;
    services_.editor.SetDocumentName(choice->path);
  }
  // doc refers to the editor's document, so its documentName is already the path chosen above.
  return WriteProjectFile(doc.documentName, {}).has_value();
}

std::optional<std::string> FileCommands::WriteProjectFile(const std::string& path, const ProjectWriteOptions& options) {
  // What the settings page shows is what is written.
  if (services_.settingsShown()) services_.calls.takeSettings();
  FileContext context = services_.calls.fileContext();
  // nullopt when nothing was written; otherwise the path as written, which WriteProjectAs takes as
  // the document's new name.
  const auto written = WriteProject(document(), path, options, context);
  if (written) services_.addRecentFile(*written);
  return written;
}

ReadOutcome FileCommands::ReadFile(const std::string& path, const DocumentRead& read) {
  FileContext context = services_.calls.fileContext();
  const ReadOutcome outcome = ReadFileIntoDocument(services_.editor.documentToReplace(), context, read);
  // A project read is a file the user works on; a page joins the recent
  // files only when read with HTML読み込み.
  if (outcome == ReadOutcome::Completed && IsProjectPath(path)) services_.addRecentFile(path);
  return outcome;
}

// Only Cancel stops the caller; after Yes the result is true whatever Save did, including an
// untitled save whose name dialog was cancelled.
bool FileCommands::AskToSaveModified() {
  const StageDocument& doc = document();
  if (!doc.modified()) return true;
  const Answer answer = services_.dialogs.Ask(
      {"確認", "「" + doc.documentName + "」" + "\r\n" + "は変更されています。" + "\r\n" + "保存しますか？",
       Buttons::YesNoCancel, Icon::Question});
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::Yes) Save();
  return true;
}

// The command runs only while the map tab shows; otherwise the user is told and nothing is read.
void FileCommands::LoadHtmlFile() {
  if (!services_.mapPageShown()) {
    services_.dialogs.Notify("「マップ」タブを選択してから実行してください。");
    return;
  }
  if (!AskToSaveModified()) return;
  const auto choice = services_.files.OpenFile({"", HtmlFilter()});
  if (!choice) return;
  FileContext context = services_.calls.fileContext();
  const std::string path = choice->path;
  const ReadOutcome outcome = ReadFileIntoDocument(services_.editor.documentToReplace(), context,
                                                   [&path](StageDocument& fresh, FileContext& c) {
                                                     fresh.documentName = kUntitled;
                                                     return ReadHtml(fresh, path, c);
                                                   });
  // Unlike ReadFile, this adds the page to the recent files on a completed read whatever its
  // extension.
  if (outcome == ReadOutcome::Completed) services_.addRecentFile(path);
}

void FileCommands::MakeHtmlFile() {
  const StageDocument& doc = document();
  if (!doc.loaded) return;
  // The initial path is the configured HTML folder followed by "*.htm", the folder-plus-pattern
  // form a FileDialogRequest takes.
  const auto choice = services_.files.SaveFile({services_.config.Read(keys::kHtmlDir) + "*.htm", HtmlFilter()});
  if (!choice) return;
  std::string path = choice->path;
  // A name without an extension gets one: "stage" becomes "stage.html".
  if (ExtractFileExt(path).empty()) path += ".html";
  // The settings page's values are always taken here, not only while the page shows as in
  // WriteProjectFile.
  services_.calls.takeSettings();
  WriteTextLines(path, WriteHtml(doc, services_.config.PageOptionsNow()));
  services_.calls.status(QString::fromStdString("HTML作成完了 -> " + doc.documentName));
  // The recent file is the path as chosen, before any ".html" was added.
  services_.addRecentFile(choice->path);
}

// The document is renamed and marked saved only after a successful write; the autosave receives
// the password only for an encrypted save.
bool FileCommands::WriteProjectAs(const std::string& path, bool encrypt, const std::string& password) {
  const StageDocument& doc = document();
  ProjectWriteOptions options;
  options.encrypt = encrypt;
  options.password = password;
  const auto written = WriteProjectFile(path, options);
  if (!written) return false; // the user has been told why nothing was written
  // The title shows the file as written, extension included.
  services_.editor.SetDocumentName(*written);
  services_.editor.MarkSaved();
  services_.autosave.DocumentSaved(encrypt ? std::optional(password) : std::nullopt);
  services_.showTitle();
  // doc refers to the editor's document, so this shows the name just set from the written path.
  services_.calls.status(QString::fromStdString(SavedText(doc.documentName)));
  return true;
}

void FileCommands::Save() {
  const StageDocument& doc = document();
  if (!doc.loaded) return;
  if (doc.documentName == kUntitled) {
    const auto choice = services_.files.SaveFile({"*.zpp", kProjectFilter});
    if (!choice) return;
    services_.editor.SetDocumentName(choice->path);
  }
  // Only a successful write is logged.
  if (WriteProjectAs(doc.documentName, false, "")) services_.dialogs.Log("saved : " + doc.documentName);
}

void FileCommands::SaveAs() {
  const StageDocument& doc = document();
  if (!doc.loaded) return;
  const auto choice = services_.files.SaveFile({doc.documentName, kProjectFilter});
  if (!choice) return;
  services_.editor.SetDocumentName(choice->path);
  WriteProjectAs(doc.documentName, false, "");
}

void FileCommands::SaveEncrypted() {
  const StageDocument& doc = document();
  if (!doc.loaded) return;
  const auto choice = services_.files.SaveFile({doc.documentName, kProjectFilter});
  if (!choice) return;
  services_.editor.SetDocumentName(choice->path);
  // Cancelling here leaves the new name and nothing saved.
  const auto password = services_.dialogs.AskPassword();
  if (!password) return;
  WriteProjectAs(doc.documentName, true, *password);
}

void FileCommands::Open() {
  if (!AskToSaveModified()) return;
  const auto choice = services_.files.OpenFile({"", kProjectFilter});
  if (!choice) return;
  const std::string path = choice->path;
  // A command file is read when the second filter entry (index 1) was chosen or the extension is
  // ".cmd" in any letter case; the map is redrawn after that read.
  if (choice->filterIndex == 1 || ToLowerAscii(ExtractFileExt(path)) == ".cmd") {
    ReadFile(path, [&path](StageDocument& fresh, FileContext&) { return ReadCmd(fresh, path); });
    services_.redrawMap();
  } else {
    ReadFile(path, [&path](StageDocument& fresh, FileContext& c) { return ReadProject(fresh, path, c); });
  }
}

// No save prompt here; HistoryFileOpen asks before calling this.
void FileCommands::OpenByExtension(const std::string& path) {
  ReadFile(path, [&path](StageDocument& fresh, FileContext& c) {
    return IsProjectPath(path) ? ReadProject(fresh, path, c) : ReadHtml(fresh, path, c);
  });
}

void FileCommands::HistoryFileOpen(const std::string& path) {
  // The existence check comes before the save prompt, so a missing file leaves the document
  // untouched and no question is asked.
  if (!FileExists(path)) {
    services_.dialogs.Notify("ファイルが存在しません");
    return;
  }
  if (!AskToSaveModified()) return;
  OpenByExtension(path);
}

} // namespace zt
