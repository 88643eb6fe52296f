#include "app/dialogs/HtmlOptionsPage.h"

#include "app/config/AppConfig.h"
#include "app/config/DefaultPageParts.h"
#include "app/dialogs/OptionsControls.h"
#include "document/Cp932Codec.h"
#include "formats/FileError.h"
#include "formats/TextFile.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace zt {
namespace {

QPlainTextEdit* PagePartField(const char* name, QWidget* parent) {
  auto* field = new QPlainTextEdit(parent);
  field->setObjectName(name);
  field->setLineWrapMode(QPlainTextEdit::NoWrap);
  field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  field->setMinimumSize(240, 220);
  return field;
}

void ShowLines(QPlainTextEdit& field, const std::vector<std::string>& utf8Lines) {
  QStringList lines;
  for (const std::string& line : utf8Lines) lines << QString::fromStdString(line);
  // Lines are joined with LF for display; SaveField splits on the same character.
  field.setPlainText(lines.join('\n'));
}

// True when the field now shows the file (or nothing, for an empty name).
bool ShowFile(QPlainTextEdit& field, const std::string& path) {
  // An empty path empties the field instead of keeping the default text, and counts as success.
  if (path.empty()) {
    field.clear();
    return true;
  }
  std::vector<std::string> lines;
  try {
    lines = ReadTextLines(path);
  } catch (const FileError&) {
    // On a read error the field keeps what it showed before, which is the built-in text after
    // construction.
    return false;
  }
  // Converted line by line to UTF-8 before display.
  for (std::string& line : lines) line = Utf8FromShiftJis(line);
  ShowLines(field, lines);
  return true;
}

void SaveField(const QPlainTextEdit& field, const std::string& path) {
  // With no file name nothing is written.
  if (path.empty()) return;
  const QString text = field.toPlainText();
  std::vector<std::string> lines;
  // An empty field writes no lines rather than one empty line, which split would produce.
  if (!text.isEmpty())
    for (const QString& line : text.split('\n')) lines.push_back(ShiftJisFromUtf8(line.toStdString()));
  WriteTextLines(path, lines);
}

} // namespace

HtmlOptionsPage::HtmlOptionsPage(QWidget* parent) : QWidget(parent) {
  QGroupBox* group = AddPageGroup(this, "HTML");
  auto* layout = new QGridLayout(group);
  comment_ = KeyCheckBox(keys::kComment, "コメント(<!--*-->)を入れる", group);
  mapPrint_ = KeyCheckBox(keys::kMapPrint, "マップが必要ないところは出力しない", group);
  viewCopyright_ = KeyCheckBox(keys::kViewCopyright, "使用エディタ(著作権)をHTML下部に表示(コメント)", group);
  layout->addWidget(comment_, 0, 0, 1, 2);
  layout->addWidget(mapPrint_, 1, 0, 1, 2);
  layout->addWidget(viewCopyright_, 2, 0, 1, 2);
  player_ = KeyCheckBox(keys::kPagePlayer, "ブラウザで遊べるプレイヤーを付ける", group);
  player_->setToolTip("ページに内蔵プレイヤーのスクリプトを1行加え、アップロードでプレイヤーのファイルも送ります。");
  layout->addWidget(player_, 3, 0, 1, 2);

  header_ = PagePartField("header_text", group);
  footer_ = PagePartField("footer_text", group);
  ShowLines(*header_, DefaultHeaderLines());
  ShowLines(*footer_, DefaultFooterLines());
  layout->addWidget(new QLabel("デフォルトのHTMLヘッダ", group), 4, 0);
  layout->addWidget(new QLabel("デフォルトのHTMLフッタ", group), 4, 1);
  layout->addWidget(header_, 5, 0);
  layout->addWidget(footer_, 5, 1);
}

void HtmlOptionsPage::Load(const AppConfig& config) {
  comment_->setChecked(config.Read(keys::kComment));
  mapPrint_->setChecked(config.Read(keys::kMapPrint));
  viewCopyright_->setChecked(config.Read(keys::kViewCopyright));
  player_->setChecked(config.Read(keys::kPagePlayer));
}

bool HtmlOptionsPage::LoadPageParts(const std::string& headerPath, const std::string& footerPath) {
  // Each field is read on its own, so a readable footer file is shown (and
  // not overwritten with the built-in text at the next OK) even when the
  // header file cannot be read.
  const bool headerRead = ShowFile(*header_, headerPath);
  const bool footerRead = ShowFile(*footer_, footerPath);
  // Both files are always attempted; the result is true only when both were shown.
  return headerRead && footerRead;
}

void HtmlOptionsPage::SavePageParts(const std::string& headerPath, const std::string& footerPath) const {
  SaveField(*header_, headerPath);
  SaveField(*footer_, footerPath);
}

void HtmlOptionsPage::StoreOutputOptions(AppConfig& config) const {
  config.Write(keys::kComment, comment_->isChecked());
  config.Write(keys::kMapPrint, mapPrint_->isChecked());
  config.Write(keys::kPagePlayer, player_->isChecked());
}

void HtmlOptionsPage::StoreCopyright(AppConfig& config) const {
  config.Write(keys::kViewCopyright, viewCopyright_->isChecked());
}

} // namespace zt
