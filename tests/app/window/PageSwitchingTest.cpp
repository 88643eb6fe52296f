/*
 * Checks how the main window moves a document between its map page, its HTML source page and its
 * text-map page. Arriving on the source or text-map page writes the document into that page's
 * editor. Leaving reads the editor back into the document, and if that read fails, the window
 * stays on the page and keeps the text. The fixture builds a window with a new four-stage document
 * before each test and gives short helpers for switching pages and reaching the editors. Each test
 * edits one view, switches away, and checks the document, the current page and what the scripted
 * dialogs recorded.
 */
#include "MainWindowFixture.h"

#include "app/pages/HtmlSourcePage.h"
#include "app/pages/TextMapPage.h"
#include "app/window/CommandTable.h"
#include "app/window/PageControl.h"
#include "app/window/StageCommands.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "formats/TextFile.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace zt::test {
namespace {

using P = ParamId;

class PageSwitchingTest : public MainWindowFixture {
 protected:
  // Window() builds the window that the helpers reach through `window`, and NewDocument then gives
  // it a fresh four-stage document, so the source text starts with the new-document defaults the
  // tests rely on, such as game_speed 70.
  void SetUp() override {
    Window();
    NewDocument(StageType::FourStage);
  }
  // Switching is done only by changing the page control's index, so each test exercises what the
  // window does on that change instead of calling a read or write step itself.
  void Show(int page) { window->pages().setCurrentIndex(page); }
  QString SourceText() { return window->sourcePage().editor().toPlainText(); }
  void SetSourceText(const QString& text) { window->sourcePage().editor().setPlainText(text); }
  QPlainTextEdit& TextMap() { return window->textMapPage().editor(); }
};

TEST_F(PageSwitchingTest, TheSourcePageShowsTheWrittenPage) {
  window->document().SetInt(P::time_max, 123);
  Show(kSourcePage);
  EXPECT_TRUE(SourceText().contains("<PARAM NAME=\"time_max\" VALUE=\"123\">"));
  // Arriving on the source page puts the cursor at the start, and the last logged message is the
  // note that header and footer edits do not take effect.
  EXPECT_EQ(window->sourcePage().editor().textCursor().position(), 0);
  EXPECT_EQ(dialogs.log.back(), "注：ヘッダ、フッタは変更しても変わりません。");
  // Copy is off while the source page shows and on again on the map page.
  EXPECT_FALSE(window->commands().action(Command::Copy)->isEnabled());
  Show(kMapPage);
  EXPECT_TRUE(window->commands().action(Command::Copy)->isEnabled());
}

TEST_F(PageSwitchingTest, LeavingTheSourcePageReadsItBackExceptHeaderAndFooter) {
  StageDocument& doc = window->document();
  // A non-empty cell in stage 3 makes the later stage comparison show that the stages survive the
  // round trip through the HTML text.
  doc.stages[2].at(4, 4) = 9;
  const auto stages = doc.stages;
  const auto footer = doc.footerLines;
  Show(kSourcePage);
  QString text = SourceText();
  text.replace("<PARAM NAME=\"game_speed\" VALUE=\"70\">", "<PARAM NAME=\"game_speed\" VALUE=\"99\">");
  // The text after </BODY> belongs to the footer, which is not read back from the page.
  text.replace("</BODY>", "</BODY><!-- edited -->");
  SetSourceText(text);
  Show(kMapPage);
  EXPECT_EQ(window->currentPage(), kMapPage);
  EXPECT_EQ(doc.Int(P::game_speed), 99);
  EXPECT_EQ(doc.stages, stages);
  EXPECT_EQ(doc.footerLines, footer); // taken from the footer file again, not from the page
  // Reading the page back leaves no tmp.$$$ in the home folder, and the document keeps its
  // untitled name.
  EXPECT_FALSE(home.Exists("tmp.$$$"));
  EXPECT_EQ(doc.documentName, kUntitled);
}

TEST_F(PageSwitchingTest, AnUnreadableSourceKeepsItsTextAndPage) {
  Show(kSourcePage);
  QString text = SourceText();
  // A non-integer value makes the read-back fail: the window stays on the source page, the edited
  // text is kept as typed, and the notice quotes the bad value.
  text.replace("<PARAM NAME=\"game_speed\" VALUE=\"70\">", "<PARAM NAME=\"game_speed\" VALUE=\"fast\">");
  SetSourceText(text);
  Show(kMapPage);
  EXPECT_EQ(window->currentPage(), kSourcePage);
  EXPECT_EQ(SourceText(), text);
  EXPECT_EQ(dialogs.notices.back(), "'fast' は整数ではありません");
}

TEST_F(PageSwitchingTest, TheTextMapPage) {
  StageDocument& doc = window->document();
  doc.SetCell(0, 0, 1);
  doc.SetModified(false);
  Show(kTextMapPage);
  // Cell (0,0) holds code 1, so the first row begins with "A" followed by "." for the empty cell
  // next to it.
  EXPECT_EQ(TextMap().document()->blockCount(), 31);
  EXPECT_EQ(TextMap().document()->firstBlock().text().left(2), "A.");

  QTextCursor cursor(TextMap().document()->findBlockByNumber(2));
  // Row 2 gets 200 extra characters in front, and only the first 180 are read, so column 179 of
  // that row reads 'a' (code 27).
  cursor.insertText(QString(200, 'a')); // only the first 180 characters count
  Show(kMapPage);
  EXPECT_EQ(doc.GetCell(179, 2), 27);
  // The document was marked unmodified before the switch, so the read-back itself marked it
  // modified.
  EXPECT_TRUE(doc.modified());
}

TEST_F(PageSwitchingTest, AShortTextMapIsReportedAndKept) {
  Show(kTextMapPage);
  QStringList lines = TextMap().toPlainText().split('\n');
  // Only 20 lines remain, and the last of them is a full row of 'z', so the read fails at row 20,
  // column 0, as the notice shows.
  lines = lines.mid(0, 20);
  lines[19] = QString(180, 'z');
  TextMap().setPlainText(lines.join('\n'));
  Show(kMapPage);
  EXPECT_EQ(dialogs.notices.back(), "マップのテキストエラー\r\n0,20");
  EXPECT_EQ(window->currentPage(), kTextMapPage);
  // Rows read before the failure stay in the document, even though the page does not change.
  EXPECT_EQ(window->document().GetCell(0, 19), 52); // the rows before the error are stored
}

TEST_F(PageSwitchingTest, ChoosingAStageOnTheTextMapPageKeepsTheEdits) {
  StageDocument& doc = window->document();
  Show(kTextMapPage);
  QTextCursor cursor(TextMap().document()->firstBlock());
  // The first character of row 0 becomes "B", which is stored as code 2 in stage 1 when the stage
  // is changed.
  cursor.deleteChar();
  cursor.insertText("B");
  // Choosing a stage first reads the text map back into the current stage, then shows the new
  // stage's rows, whose first cell is empty.
  window->stageCommands().SelectStage(1);
  EXPECT_EQ(doc.stages[0].at(0, 0), 2);
  EXPECT_EQ(doc.currentStage, 1);
  EXPECT_EQ(TextMap().document()->firstBlock().text().left(1), ".");

  // A one-line text cannot be read, so the stage change is refused, and both the document and the
  // checked stage command stay on stage 2.
  TextMap().setPlainText("only one line");
  window->stageCommands().SelectStage(3);
  EXPECT_EQ(doc.currentStage, 1); // the commit failed: the stage stays
  EXPECT_TRUE(window->commands().action(Command::SelectStage2)->isChecked());
}

TEST_F(PageSwitchingTest, ColouringOfTheTextMap) {
  window->document().SetCell(0, 0, 1);  // A: red
  window->document().SetCell(1, 0, 47); // u: cyan
  window->document().SetCell(2, 0, 25); // Y: no colour, black
  window->document().SetCell(3, 0, 27); // a: plain
  // Looks up the formats of the first row's layout for the range covering the column, and returns
  // an invalid colour when no range covers it.
  const auto colourAt = [&](int column) -> QColor {
    const QTextBlock block = TextMap().document()->firstBlock();
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
      if (column >= range.start && column < range.start + range.length) return range.format.foreground().color();
    return QColor(); // no format: the editor's plain black
  };
  // Colouring is switched on before the page shows, so the first write of the text applies the
  // formats.
  window->textMapPage().SetColouring(true);
  Show(kTextMapPage);
  EXPECT_EQ(colourAt(0), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(1), QColor(0, 255, 255));
  EXPECT_EQ(colourAt(2), QColor(Qt::black));
  EXPECT_FALSE(colourAt(3).isValid());
  // Switching colouring off clears the formats at once, without another page switch.
  window->textMapPage().SetColouring(false);
  EXPECT_FALSE(colourAt(0).isValid());
}

} // namespace
} // namespace zt::test
