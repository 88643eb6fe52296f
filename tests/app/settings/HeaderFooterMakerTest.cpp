/*
 * Drives the HeaderFooterMaker dialog of the settings page through its widgets, which are found by
 * object name. The fixture opens the dialog with the page's Button13, and the tests fill in fields
 * and close it with OkButton or CancelButton. Results are read back through page.TakeSettings into
 * a StageDocument, as Shift JIS, or straight from the Memo1 and Memo2 editors. Ok replaces both
 * memos with the generated header and footer lines and hides the dialog. Cancel leaves the memos
 * alone, and the dialog keeps its field values for the next opening.
 */
#include "app/settings/HeaderFooterMaker.h"
#include "SettingsPageFixture.h"
#include "document/Cp932Codec.h"
#include "document/ProductInfo.h"
#include "document/StageDocument.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <climits>

namespace zt {
namespace {

class HeaderFooterMakerTest : public test::SettingsPageFixture {
 protected:
  // A reference into the page, so each Open shows the same dialog object and the fields it keeps
  // can be seen on reopening.
  HeaderFooterMaker& maker = page.headerFooterMaker();

  template <typename Widget>
  Widget& Field(const char* name) {
    // Searches only the dialog's children, unlike Find, which searches the page. A missing name
    // throws, so the test fails with the name instead of dereferencing null.
    auto* widget = maker.findChild<Widget*>(name);
    if (!widget) throw std::runtime_error(std::string("no field ") + name);
    return *widget;
  }

  // Button13 belongs to the page, hence Find; the dialog's own buttons go through Field.
  void Open() { Find<QPushButton>("Button13").click(); }
  void Ok() { Field<QPushButton>("OkButton").click(); }
  void Cancel() { Field<QPushButton>("CancelButton").click(); }
  QString Memo(const char* name) { return Find<QPlainTextEdit>(name).toPlainText(); }
};

TEST_F(HeaderFooterMakerTest, ButtonShowsTheMakerWithoutBlockingTheWindow) {
  EXPECT_FALSE(maker.isVisible());
  Open();
  EXPECT_TRUE(maker.isVisible());
  // Not modal, so the settings window behind the dialog stays usable while the dialog is shown.
  EXPECT_FALSE(maker.isModal());
  EXPECT_EQ(maker.windowTitle(), QString::fromUtf8("ヘッダ フッタ作成"));
}

TEST_F(HeaderFooterMakerTest, FormStartsWithTheInitialValues) {
  EXPECT_EQ(Field<QLineEdit>("title").text(), QString::fromUtf8("Zarnoコンストラクション"));
  EXPECT_EQ(Field<QLineEdit>("backcolor").text(), "silver");
  EXPECT_TRUE(Field<QPlainTextEdit>("text").toPlainText().startsWith(QString::fromUtf8("ゲーム画面をマウスで")));
  EXPECT_TRUE(Field<QLineEdit>("bgmfile").text().isEmpty());
  for (const char* box : {"inf", "autostart", "viewc", "point"}) EXPECT_FALSE(Field<QCheckBox>(box).isChecked()) << box;
  EXPECT_EQ(Field<QSpinBox>("looptimes").value(), 0);
  EXPECT_EQ(Field<QSpinBox>("cwidth").value(), 180);
  EXPECT_EQ(Field<QSpinBox>("cheight").value(), 40);
  EXPECT_EQ(Field<QSpinBox>("inter").value(), 1000);
  // The interval box accepts any int down to INT_MIN, so the value it gives to the timer has no
  // lower bound inside the int range.
  EXPECT_EQ(Field<QSpinBox>("inter").minimum(), INT_MIN);
}

TEST_F(HeaderFooterMakerTest, OkReplacesBothMemosLineByLineAndHides) {
  StageDocument doc;
  doc.headerLines = {Sjis("古いヘッダ")};
  doc.footerLines = {Sjis("古いフッタ"), "x"};
  page.ShowSettings(doc);
  Open();
  Field<QLineEdit>("title").setText(QString::fromUtf8("私のゲーム"));
  Ok();
  EXPECT_FALSE(maker.isVisible());

  page.TakeSettings(doc);
  // Old memo contents are replaced, not appended to: six header lines and 46 footer lines, as for
  // an initial form with only the title changed.
  ASSERT_EQ(doc.headerLines.size(), 6u);
  EXPECT_EQ(doc.headerLines[2], Sjis("<TITLE>私のゲーム</TITLE>"));
  ASSERT_EQ(doc.footerLines.size(), 46u);
  EXPECT_EQ(doc.footerLines.front(), "</DIV>");
  EXPECT_EQ(doc.footerLines.back(), "</HTML>");
  // Index 39 is the support link, tail entry 38 shifted by the leading closing DIV.
  EXPECT_EQ(doc.footerLines[39],
            Sjis(std::string("<a href = \"") + kSupportSite + "\">サポートページ</A>へ移動する。<P>"));
}

TEST_F(HeaderFooterMakerTest, CancelLeavesTheMemosAndKeepsTheFieldsForNextTime) {
  StageDocument doc;
  doc.headerLines = {Sjis("ヘッダ")};
  page.ShowSettings(doc);
  Open();
  Field<QLineEdit>("bgmfile").setText("music.mid");
  Cancel();
  EXPECT_FALSE(maker.isVisible());
  // Cancel writes nothing: the header memo still shows the document's line and the footer memo
  // stays empty.
  EXPECT_EQ(Memo("Memo1"), QString::fromUtf8("ヘッダ"));
  EXPECT_TRUE(Memo("Memo2").isEmpty());

  Open();
  // The cancelled edit is still in the field on reopening, and the following Ok uses it.
  EXPECT_EQ(Field<QLineEdit>("bgmfile").text(), "music.mid");
  Ok();
  EXPECT_TRUE(Memo("Memo2").contains(R"(<EMBED SRC="music.mid")"));
}

TEST_F(HeaderFooterMakerTest, EnterDoesNotBreakTheDescription) {
  auto& text = Field<QPlainTextEdit>("text");
  text.setPlainText("ab");
  text.moveCursor(QTextCursor::End);
  QTest::keyClick(&text, Qt::Key_Return);
  QTest::keyClick(&text, Qt::Key_Enter);
  QTest::keyClick(&text, Qt::Key_C);
  // Return and Enter are swallowed by the description editor, so a line break can reach it only by
  // pasting.
  EXPECT_EQ(text.toPlainText(), "abc");
}

TEST_F(HeaderFooterMakerTest, PastedLineBreaksOfTheDescriptionBecomeMemoLines) {
  Field<QPlainTextEdit>("text").setPlainText(QString::fromUtf8("一行目\n二行目"));
  Open();
  Ok();
  StageDocument doc;
  page.TakeSettings(doc);
  // When the memo is taken, the description's newline splits it into two footer lines, so 46
  // becomes 47 and the second half carries the <P>.
  ASSERT_EQ(doc.footerLines.size(), 47u);
  EXPECT_EQ(doc.footerLines[31], Sjis("一行目"));
  EXPECT_EQ(doc.footerLines[32], Sjis("二行目<P>"));
}

} // namespace
} // namespace zt
