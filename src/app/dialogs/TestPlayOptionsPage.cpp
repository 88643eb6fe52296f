/*
 * Loads the test play mode, the program path and the embedded-player flag from the configuration
 * and stores them back. The program field is editable only while the third mode is selected.
 */
#include "app/dialogs/TestPlayOptionsPage.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OptionsControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace zt {
namespace {

// This is the index of "プラグラムを指定" in the mode list; the order of the list must match it.
constexpr int kNamedProgram = 2;

} // namespace

TestPlayOptionsPage::TestPlayOptionsPage(QWidget* parent) : QWidget(parent) {
  QGroupBox* group = AddPageGroup(this, "テストプレイをするブラウザ");
  auto* form = new QFormLayout(group);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  mode_ = KeyComboBox(keys::kTestMode, {"IEオートメーション", "関連付けられたブラウザ", "プラグラムを指定"}, group);
  program_ = Named(new QLineEdit(group), keys::kTestProgram);
  program_->setMinimumWidth(320);
  embedded_ = KeyCheckBox(keys::kEmbeddedPlayer, "内蔵プレイヤーで遊ぶ", group);
  embedded_->setToolTip("テストプレイのページに内蔵プレイヤーを読み込み、アプレットの代わりに遊べるようにします。");
  form->addRow(mode_);
  form->addRow("プログラム:", program_);
  form->addRow(embedded_);
  connect(mode_, &QComboBox::currentIndexChanged, this, &TestPlayOptionsPage::ComboBox2Change);
}

void TestPlayOptionsPage::Load(const AppConfig& config) {
  mode_->setCurrentIndex(config.Read(keys::kTestMode));
  program_->setText(QString::fromStdString(config.Read(keys::kTestProgram)));
  // setCurrentIndex can emit currentIndexChanged, which may enable the field. Disabling it
  // afterwards makes the field start disabled whatever the signal did.
  program_->setEnabled(false);
  embedded_->setChecked(config.Read(keys::kEmbeddedPlayer));
}

void TestPlayOptionsPage::Store(AppConfig& config) const {
  config.Write(keys::kTestMode, mode_->currentIndex());
  // The program text is stored even while the field is disabled.
  config.Write(keys::kTestProgram, program_->text().toStdString());
  config.Write(keys::kEmbeddedPlayer, embedded_->isChecked());
}

void TestPlayOptionsPage::ComboBox2Change() { program_->setEnabled(mode_->currentIndex() == kNamedProgram); }

} // namespace zt
