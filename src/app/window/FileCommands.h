#pragma once
// The file commands: game pages in and out, projects saved, saved under a
// name, saved encrypted and opened, and the recent files.

#include "app/window/WindowCalls.h"
#include "formats/FreshDocumentRead.h"
#include "formats/ProjectFile.h"

#include <functional>
#include <optional>
#include <string>

namespace zt {

class AppConfig;
class Autosave;
class CommandTable;
class Dialogs;
class DocumentEditor;
class FilePicker;

inline constexpr const char* kProjectFilter = "ZarnoTool++ファイル(*.zpp)|*.zpp|全てのファイル|*.*";

class FileCommands {
 public:
  struct Services {
    const AppConfig& config;
    Dialogs& dialogs;
    FilePicker& files;
    DocumentEditor& editor; // the document, and where its history marks a save
    Autosave& autosave;     // told of saves
    WindowCalls calls;
    std::function<bool()> mapPageShown;
    std::function<bool()> settingsShown;
    std::function<void(const std::string&)> addRecentFile;
    std::function<void()> redrawMap;
    std::function<void()> showTitle;
  };
  explicit FileCommands(Services services) : services_(std::move(services)) {}

  // Binds the commands that open, save, read and write files.
  void Bind(CommandTable& commands);
  void LoadHtmlFile();
  void MakeHtmlFile();
  void Save();
  void SaveAs();
  void Open();
  // "暗号化して保存(&K)".
  void SaveEncrypted();
  void HistoryFileOpen(const std::string& path);
  // A project for ".zpp" and ".ZPP", a game page for anything else.
  void OpenByExtension(const std::string& path);

  // Asks to save a modified document: false when the user cancelled.
  bool AskToSaveModified();
  // Closing the window: a modified document is saved (named first when it
  // has no name) when the user says so; false when closing is cancelled.
  bool AskToSaveBeforeClosing();
  // Writes the document as a project (the settings page's values taken
  // first when it shows); the file joins the recent files. Nothing when the
  // user has been told why it was not written.
  std::optional<std::string> WriteProjectFile(const std::string& path, const ProjectWriteOptions& options);

 private:
  bool WriteProjectAs(const std::string& path, bool encrypt, const std::string& password);
  std::string HtmlFilter() const;
  // Reads a file into the open document; a completed project read joins
  // the recent files.
  ReadOutcome ReadFile(const std::string& path, const DocumentRead& read);

  const StageDocument& document() const;

  Services services_;
};

} // namespace zt
