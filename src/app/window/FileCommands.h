#pragma once
// The file commands: game pages in and out, projects saved, saved under a
// name, saved encrypted and opened, and the recent files.

#include <string>

namespace zt {

class CommandTable;
class MainWindow;

inline constexpr const char* kProjectFilter = "ZarnoTool++ファイル(*.zpp)|*.zpp|全てのファイル|*.*";

class FileCommands {
 public:
  explicit FileCommands(MainWindow& window) : window_(window) {}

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

 private:
  bool WriteProjectAs(const std::string& path, bool encrypt, const std::string& password);
  std::string HtmlFilter() const;

  MainWindow& window_;
};

} // namespace zt
