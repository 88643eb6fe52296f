/*
 * Shows map lines in a plain-text editor, reads them back, and reports whether the user has edited
 * them since SetLines. Lines go in byte for byte as Latin-1 and come back with any non-ASCII
 * character turned into '?', so the text read back is always ASCII.
 */
#include "app/pages/TextMapPage.h"

#include "app/pages/TextMapHighlighter.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace zt {
namespace {

// Prefers the named font and falls back to the system fixed font when the font actually resolved
// is not fixed-pitch. The pixel size is set after the fallback, so both paths use 12 px.
QFont MapFont() {
  QFont font(QString::fromUtf8("ＭＳ ゴシック"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(12);
  return font;
}

} // namespace

TextMapPage::TextMapPage(QWidget* parent) : QWidget(parent), editor_(new QPlainTextEdit(this)) {
  editor_->setObjectName("SonEdit1");
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setFont(MapFont());
  QPalette palette = editor_->palette();
  palette.setColor(QPalette::Base, QColor(216, 208, 200));
  palette.setColor(QPalette::Text, Qt::black);
  editor_->setPalette(palette);
  QTextOption option = editor_->document()->defaultTextOption();
  // Separator display makes line ends visible in the map.
  option.setFlags(option.flags() | QTextOption::ShowLineAndParagraphSeparators);
  editor_->document()->setDefaultTextOption(option);
  highlighter_ = new TextMapHighlighter(editor_->document());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
}

void TextMapPage::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
  editor_->setPlainText(text.join('\n'));
  // Clearing the flag after setPlainText makes HasOwnEdits report only typing done afterwards.
  editor_->document()->setModified(false);
}

bool TextMapPage::HasOwnEdits() const { return editor_->document()->isModified(); }

std::vector<std::string> TextMapPage::Lines() const {
  std::vector<std::string> lines;
  for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
    // Characters that are no map characters read as unknown cells ("?").
    std::string line;
    // For example, 'é' (U+00E9) becomes '?', while '#' stays '#'.
    for (const QChar c : block.text()) line += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
    lines.push_back(std::move(line));
  }
  return lines;
}

void TextMapPage::SetColouring(bool on) { highlighter_->SetColouring(on); }

} // namespace zt
