#pragma once
// The main editor window: the four pages, the docks, the menus and toolbars,
// and the one document of the run.

#include "app/window/CommandGroups.h"
#include "app/window/MainPages.h"
#include "app/window/WindowCalls.h"
#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "editor/pattern/PatternImage.h"
#include "formats/FileContext.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QTimer;

namespace zt {

class AboutBox;
class AccessoryWindows;
class AppConfig;
class AutoRefresh;
class Autosave;
class CommandTable;
class DesktopServices;
class DocumentSetup;
class FileCommands;
class HistoryCommands;
class NetCommands;
class MapEditCommands;
class HelpCommands;
class HtmlSourcePage;
class TextMapPage;
class FilePicker;
class MapPage;
class MessagePanel;
class OptionsDialog;
class PageControl;
class PageSwitching;
class PasswordDialog;
class PasswordWitness;
class QuickSaveCommands;
class RecentFiles;
class RelatedFilesPanel;
class SettingsPage;
class SplashWindow;
class StageCommands;
class StatusLine;
class TextInputDialog;
struct WindowOptionParts;

// Tests put scripted services in; left empty, the window makes the usual
// message boxes and file dialogs.
struct WindowServices {
  Dialogs* dialogs = nullptr;
  FilePicker* files = nullptr;
  DesktopServices* desktop = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(AppConfig& config, WindowServices services = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's parts as built, for the window's tests: no part of the
  // program reaches another through the window. The document is written
  // whole here, as a test's fixture; edits go through the editor.
  StageDocument& document() { return doc_; }
  // Every edit of the document goes through it, with its history.
  DocumentEditor& editor() { return editor_; }
  // The one text input dialog, shared by quick save and the FTP window.
  TextInputDialog& textInput() { return *textInput_; }
  QuickSaveCommands& quickSave() { return groups_->quickSave(); }
  HelpCommands& helpCommands() { return *helpCommands_; }
  // The context of a read or write, with the file settings as they are now.
  FileContext MakeFileContext();

  MapPage& mapPage() { return *pages_.map; }
  PatternImage& pattern() { return pattern_; }
  CommandTable& commands() { return *commands_; }
  FileCommands& fileCommands() { return *fileCommands_; }
  StageCommands& stageCommands() { return *stageCommands_; }
  AutoRefresh& autoRefresh() { return *autoRefresh_; }
  MapEditCommands& mapEdit() { return groups_->mapEdit(); }
  HistoryCommands& historyCommands() { return groups_->history(); }
  Autosave& autosave() { return *autosave_; }
  NetCommands& netCommands() { return groups_->net(); }
  AccessoryWindows& accessories() { return *accessories_; }
  SettingsPage& settingsPage() { return *pages_.settings; }
  MessagePanel& messagePanel() { return *messages_; }
  RelatedFilesPanel& relatedFiles() { return *relatedFiles_; }
  PageControl& pages() { return *pages_.pages; }
  HtmlSourcePage& sourcePage() { return *pages_.source; }
  TextMapPage& textMapPage() { return *pages_.textMap; }
  QComboBox& stageSelector() { return *stageSelector_; }
  QComboBox& tileSelector() { return *tileSelector_; }
  const RecentFiles& recentFiles() const { return *recentFiles_; }
  int currentPage() const;

  void AddRecentFile(const std::string& path);

  // Runs a command; an error it raises is shown in a message box and ends it.
  void RunCommand(const std::function<void()>& command);
  void ShowOptions();
  // Opens a file named on the command line once the window has appeared.
  void OpenWhenShown(const std::string& path) { commandLineFile_ = path; }

 signals:
  // The window was closed (after its state was stored).
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow(SplashWindow& splash);
  void CreateWindows();
  void BuildPages();
  void BuildDocks();
  void BuildSelectorBar();
  void BindCommands();
  WindowOptionParts WindowOptions();
  void UpdateTitle();
  // The commands' enabling from the state as it is now (document, page,
  // history); called after any of them changed.
  void RefreshCommands();
  void SetStatusText(const QString& text);
  void RedrawMap();
  // A read document replaced the open one: history, commands, settings,
  // pictures, bookmarks and map start again from it.
  void ShowReadDocument();

  AppConfig& config_;
  StageDocument doc_;
  DocumentEditor editor_{doc_};
  WindowCalls calls_; // what the command groups may ask of the window
  PatternImage pattern_;
  WorldMapPicture worldPicture_;

  std::unique_ptr<Dialogs> ownDialogs_;
  std::unique_ptr<FilePicker> ownFiles_;
  Dialogs* dialogs_ = nullptr;
  FilePicker* files_ = nullptr;
  std::unique_ptr<PasswordWitness> fileDialogs_; // the dialogs of reads and writes
  std::unique_ptr<RecentFiles> recentFiles_;
  std::unique_ptr<FileCommands> fileCommands_;
  std::unique_ptr<StageCommands> stageCommands_;
  std::unique_ptr<DocumentSetup> documentSetup_;
  std::unique_ptr<DesktopServices> ownDesktop_;
  DesktopServices* desktop_ = nullptr;
  std::unique_ptr<HelpCommands> helpCommands_;
  std::unique_ptr<PageSwitching> pageSwitching_;
  std::unique_ptr<CommandGroups> groups_; // made with the other windows

  CommandTable* commands_ = nullptr;
  AutoRefresh* autoRefresh_ = nullptr;
  Autosave* autosave_ = nullptr;
  AccessoryWindows* accessories_ = nullptr;
  MainPages pages_{};
  MessagePanel* messages_ = nullptr;
  RelatedFilesPanel* relatedFiles_ = nullptr;
  StatusLine* status_ = nullptr;
  QComboBox* stageSelector_ = nullptr;
  QComboBox* tileSelector_ = nullptr;
  OptionsDialog* options_ = nullptr;
  AboutBox* about_ = nullptr;
  PasswordDialog* password_ = nullptr;
  TextInputDialog* textInput_ = nullptr;
  std::string commandLineFile_;
  bool recoveryOffered_ = false;
};

} // namespace zt
