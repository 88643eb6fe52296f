#pragma once
// The help menu's manual, keyword index, support page and readme, and the
// links menu read from "link.txt": each opens in the desktop's application,
// and a failure to open one is shown with the target and the reason. The
// manual that the desktop's browser cannot show opens in a Chromium window
// of its own.

#include "app/shell/core/LinkList.h"
#include "app/window/ManualWindow.h"

#include <string>
#include <vector>

class QMenu;

namespace zt {

class AppConfig;
class CommandTable;
class DesktopServices;
class Dialogs;

// Beside the executable, in the program folder.
inline constexpr const char* kManualPage = "help/index.htm";
inline constexpr const char* kKeywordPage = "help/keywords.htm";
inline constexpr const char* kReadmeFile = "readme.txt";
inline constexpr const char* kLinkFile = "link.txt";

class HelpCommands {
 public:
  HelpCommands(const AppConfig& config, DesktopServices& desktop, Dialogs& dialogs);

  void Bind(CommandTable& commands);
  // Reads "link.txt" and lists its links in the menu; done once, at start-up.
  void BuildLinksMenu(QMenu& menu);

  // "サポートページを開く(&S)": the configured support address.
  void OpenSupportPage();
  // "Readme.txtを開く(&R)".
  void OpenReadme();
  // "ヘルプ(&H)": the manual's first page.
  void ShowHelp();
  // "トピックの検索(&F)": the manual's keyword index with its search box.
  void SearchHelp();
  void GotoLink(std::size_t k);

  const std::vector<Link>& links() const { return links_; }
  ManualWindow& manualWindow() { return manual_; }

 private:
  void Open(const std::string& target);
  // A page of the manual; a missing manual is reported.
  void OpenManual(const char* page);
  void ShowManualInOwnWindow(const std::string& path, const std::string& desktopReason);

  const AppConfig& config_;
  DesktopServices& desktop_;
  Dialogs& dialogs_;
  std::vector<Link> links_;
  ManualWindow manual_;
};

} // namespace zt
