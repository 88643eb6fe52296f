/*
 * The file options page: six text fields, an autosave choice and a BMP-to-GIF check box, each tied
 * to a configuration key. Load copies the configuration into the controls and Store writes them
 * back. Autosave is stored as minutes but shown as an index into kAutosaveMinutes, so the combo's
 * five captions must keep the same order as that table.
 */
#include "app/dialogs/FileOptionsPage.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OptionsControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zt {
namespace {

constexpr const char* kFolderHint = "保存するときの初期フォルダになります。";

void ShowText(QLineEdit* field, const AppConfig& config, const TextKey& key) {
  field->setText(QString::fromStdString(config.Read(key)));
}

// The choices of "自動保存", in minutes; 0 is off.
constexpr int kAutosaveMinutes[] = {0, 1, 2, 5, 10};

void StoreText(const QLineEdit* field, AppConfig& config, const TextKey& key) {
  config.Write(key, field->text().toStdString());
}

} // namespace

FileOptionsPage::FileOptionsPage(QWidget* parent) : QWidget(parent) {
  QGroupBox* group = AddPageGroup(this, "ファイル");
  auto* layout = new QVBoxLayout(group);
  auto* form = new QFormLayout;
  // Each field is passed to Named with its key and gets its own form row; the returned pointer
  // fills the matching member.
  auto addField = [&](const TextKey& key, const QString& caption) {
    auto* field = Named(new QLineEdit(group), key);
    field->setMinimumWidth(320);
    form->addRow(caption, field);
    return field;
  };
  testPlayPage_ = addField(keys::kTestPlayPage, "テストプレイファイル");
  htmlDir_ = addField(keys::kHtmlDir, "HTML(画像)フォルダ");
  htmlExt_ = addField(keys::kHtmlExt, "HTML拡張子");
  headerFile_ = addField(keys::kHtmlHeader, "HTMLヘッダファイル");
  footerFile_ = addField(keys::kHtmlFooter, "HTMLフッタファイル");
  dataDir_ = addField(keys::kDataDir, "簡易保存フォルダ");
  for (QLineEdit* folder : {htmlDir_, dataDir_}) folder->setToolTip(kFolderHint);
  autosave_ = KeyComboBox(keys::kAutosave, {"しない", "1分ごと", "2分ごと", "5分ごと", "10分ごと"}, group);
  autosave_->setToolTip(QString::fromUtf8("保存されていない編集内容を、異常終了に備えて定期的に控えておきます。"));
  form->addRow("自動保存", autosave_);
  layout->addLayout(form);

  // The note below it is indented to sit under the check box text.
  bmpToGif_ = KeyCheckBox(keys::kBmpToGif, "BMP形式のパターンを使用したとき、GIF形式に変える。", group);
  layout->addSpacing(6);
  layout->addWidget(bmpToGif_);
  auto* note = new QLabel("(透過色はR 128  G 0  B 128)", group);
  note->setIndent(22);
  layout->addWidget(note);
}

void FileOptionsPage::Load(const AppConfig& config) {
  ShowText(testPlayPage_, config, keys::kTestPlayPage);
  ShowText(htmlDir_, config, keys::kHtmlDir);
  ShowText(htmlExt_, config, keys::kHtmlExt);
  ShowText(headerFile_, config, keys::kHtmlHeader);
  ShowText(footerFile_, config, keys::kHtmlFooter);
  ShowText(dataDir_, config, keys::kDataDir);
  bmpToGif_->setChecked(config.Read(keys::kBmpToGif));
  const auto* chosen =
      std::find(std::begin(kAutosaveMinutes), std::end(kAutosaveMinutes), config.Read(keys::kAutosave));
  // Maps stored minutes back to a combo index: 5 gives index 3, and a value not in the table, such
  // as 3, shows index 2 (2分ごと).
  autosave_->setCurrentIndex(chosen == std::end(kAutosaveMinutes) ? 2 : static_cast<int>(chosen - kAutosaveMinutes));
}

void FileOptionsPage::Store(AppConfig& config) const {
  StoreText(testPlayPage_, config, keys::kTestPlayPage);
  StoreText(htmlDir_, config, keys::kHtmlDir);
  StoreText(htmlExt_, config, keys::kHtmlExt);
  config.Write(keys::kBmpToGif, bmpToGif_->isChecked());
  StoreText(headerFile_, config, keys::kHtmlHeader);
  StoreText(footerFile_, config, keys::kHtmlFooter);
  StoreText(dataDir_, config, keys::kDataDir);
  // Index to minutes: index 4 stores 10. max turns -1 (nothing selected) into index 0, which
  // stores 0 (off).
  config.Write(keys::kAutosave, kAutosaveMinutes[std::max(0, autosave_->currentIndex())]);
}

} // namespace zt
