/*
 * Opens the help targets through the desktop: the configured support address, the readme and
 * manual pages in the program folder, and the entries of the links menu. Targets are handed to
 * DesktopTarget together with the program folder. A manual page is checked to exist first, and
 * when the desktop cannot open it, it is shown in the manual window, with the desktop's reason
 * kept for a second failure.
 */
#include "app/window/HelpCommands.h"

#include "app/config/AppConfig.h"
#include "app/shell/DesktopServices.h"
#include "app/shell/core/OpenFailure.h"
#include "app/window/CommandTable.h"
#include "app/window/DesktopOpening.h"
#include "formats/Dialogs.h"
#include "formats/PathText.h"

#include <QAction>
#include <QMenu>

namespace zt {

HelpCommands::HelpCommands(const AppConfig& config, DesktopServices& desktop, Dialogs& dialogs)
    : config_(config), desktop_(desktop), dialogs_(dialogs),
      manual_([&dialogs](const std::string& text) { dialogs.Notify(text); }) {}

void HelpCommands::Bind(CommandTable& commands) {
  commands.Bind(Command::OpenSupportPage, [this] { OpenSupportPage(); });
  commands.Bind(Command::OpenReadme, [this] { OpenReadme(); });
  commands.Bind(Command::Help, [this] { ShowHelp(); });
  commands.Bind(Command::SearchHelp, [this] { SearchHelp(); });
}

// The menu is cleared before refilling. Each item captures its index, not the link, and GotoLink
// checks that index against links_ as it stands when triggered.
void HelpCommands::BuildLinksMenu(QMenu& menu) {
  links_ = ReadLinkFile(config_.programFolder() + kLinkFile);
  menu.clear();
  for (std::size_t k = 0; k < links_.size(); ++k) {
    QAction* item = menu.addAction(QString::fromStdString(links_[k].caption));
    QObject::connect(item, &QAction::triggered, &menu, [this, k] { GotoLink(k); });
  }
}

void HelpCommands::Open(const std::string& target) {
  const QString folder = QString::fromStdString(config_.programFolder());
  OpenOnDesktop(desktop_, dialogs_, DesktopTarget(QString::fromStdString(target), folder));
}

void HelpCommands::OpenManual(const char* page) {
  const std::string path = config_.programFolder() + page;
  if (!FileExists(path)) {
    dialogs_.Notify("ヘルプファイルが見つかりません: " + path);
    return;
  }
  // The callback receives the desktop's reason and tries the manual window instead.
  desktop_.Open(QUrl::fromLocalFile(QString::fromStdString(path)),
                [this, path](const std::string& reason) { ShowManualInOwnWindow(path, reason); });
}

void HelpCommands::ShowManualInOwnWindow(const std::string& path, const std::string& desktopReason) {
  try {
    manual_.Show(path);
  } catch (const std::exception& e) {
    // When both fail, the message holds the desktop's reason and the window's error on separate
    // lines.
    dialogs_.Notify(OpenFailureMessage(path, desktopReason + "\r\n" + e.what()));
  }
}

void HelpCommands::OpenSupportPage() { Open(config_.Read(keys::kSupportUrl)); }

void HelpCommands::OpenReadme() { Open(kReadmeFile); }

void HelpCommands::ShowHelp() { OpenManual(kManualPage); }

void HelpCommands::SearchHelp() { OpenManual(kKeywordPage); }

void HelpCommands::GotoLink(std::size_t k) {
  if (k < links_.size()) Open(links_[k].target);
}

} // namespace zt
