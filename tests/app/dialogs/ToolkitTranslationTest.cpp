#include "app/dialogs/ToolkitTranslation.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace zt {
namespace {

// The toolkit's texts without the mnemonic part: "はい(&Y)" gives "はい".
QString WithoutMnemonic(QString text) {
  const qsizetype bracket = text.indexOf("(&");
  if (bracket >= 0) text.truncate(bracket);
  return text.remove('&');
}

// Installs the translation for one test and takes it out again, so the
// other tests of this program see the toolkit as it was.
class ToolkitTranslation : public ::testing::Test {
 protected:
  void SetUp() override {
    translator_ = InstallToolkitTranslation(*QCoreApplication::instance());
    ASSERT_NE(translator_, nullptr) << "Qt's Japanese translation (qt6-translations-l10n) is missing";
  }
  void TearDown() override {
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
  }

 private:
  QTranslator* translator_ = nullptr;
};

TEST_F(ToolkitTranslation, QuestionBoxButtonsAreJapanese) {
  QMessageBox box(QMessageBox::Question, "確認", "保存しますか？",
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  const std::pair<QMessageBox::StandardButton, const char*> expected[] = {
      {QMessageBox::Yes, "はい"}, {QMessageBox::No, "いいえ"}, {QMessageBox::Cancel, "キャンセル"}};
  for (const auto& [button, text] : expected)
    EXPECT_EQ(WithoutMnemonic(box.button(button)->text()), QString::fromUtf8(text)) << text;
}

TEST_F(ToolkitTranslation, TextFieldContextMenuIsJapanese) {
  QLineEdit field("text");
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList captions;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) captions << WithoutMnemonic(action->text());
  EXPECT_TRUE(captions.contains(QString::fromUtf8("元に戻す"))) << captions.join(", ").toStdString();
  EXPECT_FALSE(captions.contains("Undo"));
}

TEST(ToolkitTranslationAbsent, BoxesStayEnglishWithoutIt) {
  // The same box before any translation is installed: the fixture above is
  // what makes the difference.
  QMessageBox box(QMessageBox::Question, "確認", "?", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Yes)->text()), "Yes");
}

} // namespace
} // namespace zt
