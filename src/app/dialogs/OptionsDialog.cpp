/*
 * Builds the six option pages, loads each from the shared configuration once at construction, and
 * writes them back when OK is pressed. OK runs StoreAll, which writes page by page in a fixed
 * order. If a FileError escapes, an error box is shown and the dialog stays open; otherwise
 * SettingsApplied is emitted and the dialog hides. Prompts, theme, main window position and
 * desktop actions all go through Services, so tests can supply their own, and any entry left empty
 * is filled with a default.
 */
#include "app/dialogs/OptionsDialog.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/BasicOptionsPage.h"
#include "app/dialogs/FileOptionsPage.h"
#include "app/dialogs/HtmlOptionsPage.h"
#include "app/dialogs/MapOptionsPage.h"
#include "app/dialogs/TestPlayOptionsPage.h"
#include "app/dialogs/TextMapOptionsPage.h"
#include "app/dialogs/Theme.h"
#include "app/dialogs/WindowPlacement.h"
#include "formats/FileError.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zt {
namespace {

constexpr const char* kPagePartsUnreadable = "ヘッダ又はフッタファイルが読み込めませんでした。";

// Only empty entries are replaced, so anything the caller supplied is kept. The position default
// captures the parent once, here, and yields (0, 0) when the dialog has no parent.
void FillMissingServices(OptionsDialog::Services& services, QWidget* dialog) {
  const UserPrompts modal = UserPrompts::Modal(dialog);
  if (!services.prompts.notice) services.prompts.notice = modal.notice;
  if (!services.prompts.error) services.prompts.error = modal.error;
  if (!services.prompts.pickColour) services.prompts.pickColour = modal.pickColour;
  if (!services.applyTheme) services.applyTheme = ApplyTheme;
  if (!services.mainWindowPosition) {
    QWidget* mainWindow = dialog->parentWidget();
    services.mainWindowPosition = [mainWindow] { return mainWindow ? mainWindow->pos() : QPoint(); };
  }
}

} // namespace

OptionsDialog::OptionsDialog(AppConfig& config, Services services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), config_(config), services_(std::move(services)) {
  // This must run before the pages are built, because the map page takes its own copy of
  // pickColour a few lines below and would otherwise get an empty picker.
  FillMissingServices(services_, this);
  setWindowTitle("オプション");
  setModal(false);

  pages_ = new QTabWidget(this);
  pages_->tabBar()->setUsesScrollButtons(false); // all six tabs in view
  pages_->tabBar()->setElideMode(Qt::ElideNone);
  basic_ = new BasicOptionsPage(pages_);
  map_ = new MapOptionsPage(services_.prompts.pickColour, pages_);
  html_ = new HtmlOptionsPage(pages_);
  files_ = new FileOptionsPage(pages_);
  testPlay_ = new TestPlayOptionsPage(pages_);
  textMap_ = new TextMapOptionsPage(pages_);
  pages_->addTab(basic_, "基本設定(&S)");
  pages_->addTab(map_, "マップ設定(&M)");
  pages_->addTab(html_, "出力HTMLの設定(&H)");
  pages_->addTab(files_, "ファイル(&F)");
  pages_->addTab(testPlay_, "テストプレイ");
  pages_->addTab(textMap_, "マップ(テキスト)設定");

  auto* ok = new QPushButton("&OK", this);
  auto* cancel = new QPushButton("キャンセル(&C)", this);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &OptionsDialog::StoreAndClose);
  connect(cancel, &QPushButton::clicked, this, &OptionsDialog::Cancel);
  connect(basic_->associateButton, &QPushButton::clicked, this, &OptionsDialog::AssociateProjectFiles);
  connect(basic_->shortcutButton, &QPushButton::clicked, this, &OptionsDialog::MakeDesktopShortcut);

  // The controls are filled before the size is fixed, so the size hint is taken from the loaded
  // contents; after this the dialog cannot be resized.
  BuildControls();
  setFixedSize(sizeHint());
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::BuildControls() {
  basic_->Load(config_);
  map_->Load(config_);
  html_->Load(config_);
  files_->Load(config_);
  testPlay_->Load(config_);
  textMap_->Load(config_);
  // An unreadable header or footer is only reported; the dialog is still built and shown.
  if (!html_->LoadPageParts(config_.Read(keys::kHtmlHeader), config_.Read(keys::kHtmlFooter)))
    services_.prompts.notice(kPagePartsUnreadable);
}

void OptionsDialog::Present() {
  CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
}

// An exception at any step leaves the keys of the earlier steps written and the later ones
// untouched. The theme is applied as soon as its name is read, before the remaining pages are
// stored.
void OptionsDialog::StoreAll() {
  basic_->StoreWindowOptions(config_, services_.mainWindowPosition());
  services_.applyTheme(basic_->ThemeName());
  basic_->StoreTabPosition(config_);
  map_->StoreMapOptions(config_);
  // The flag is only ever set here and cleared in StoreAndClose. A later step of this same OK may
  // throw, and the change is then still reported by the next OK that succeeds.
  if (map_->StoreChipSize(config_)) chipSizeChangePending_ = true;
  html_->StoreOutputOptions(config_);
  textMap_->Store(config_);
  // This signal is emitted in the middle of the store, so it fires even when a later step throws.
  emit TextMapColourChanged(textMap_->Coloured());
  // The texts go to the files named before this OK; new names apply later.
  html_->SavePageParts(config_.Read(keys::kHtmlHeader), config_.Read(keys::kHtmlFooter));
  html_->StoreCopyright(config_);
  files_->Store(config_);
  testPlay_->Store(config_);
}

void OptionsDialog::StoreAndClose() {
  try {
    StoreAll();
  } catch (const FileError& error) {
    services_.prompts.error(QString::fromUtf8(error.what()));
    return;
  }
  // The flag is cleared before the signal is emitted, so each chip size change is reported once.
  const bool chipSizeChanged = chipSizeChangePending_;
  chipSizeChangePending_ = false;
  emit SettingsApplied(chipSizeChanged);
  hide();
}

void OptionsDialog::Cancel() { hide(); }

void OptionsDialog::AssociateProjectFiles() {
  try {
    services_.desktop.AssociateProjectFiles();
  } catch (const FileError& error) {
    services_.prompts.error(QString::fromUtf8(error.what()));
    return;
  }
  // The confirmation is shown only when the association did not throw.
  services_.prompts.notice("関連付けしました。");
}

void OptionsDialog::MakeDesktopShortcut() {
  // Two notices appear one after the other: first the desktop folder, then whether the shortcut
  // was created.
  services_.prompts.notice(services_.desktop.DesktopFolder());
  services_.prompts.notice(services_.desktop.CreateDesktopShortcut() ? "作成しました" : "作成出来ませんでした。");
}

} // namespace zt
