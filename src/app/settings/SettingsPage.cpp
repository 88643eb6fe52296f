/*
 * Builds the settings tabs from the settings table through SettingsPageBuilder, keeps the
 * parameter controls and sections it made, and moves values between those controls and a
 * StageDocument. ShowSettings fills the controls and memos and remembers the memo texts and
 * background it showed. TakeSettings writes back only the groups the document's type carries, and
 * only memos whose text changed since. TakeAllSettings writes everything. Memo text is Shift JIS
 * lines in the document and one UTF-8 text in the widgets.
 */
#include "app/settings/SettingsPage.h"

#include "app/settings/HeaderFooterMaker.h"
#include "app/settings/SettingsTable.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string_view>

namespace zt {
namespace {

// Whether documents of a type carry the parameters of a group.
bool Carries(ParamGroup group, StageType type) {
  // A one-stage document carries only Common, any other type carries FourStage too, and only
  // MapStage carries Map.
  switch (group) {
    case ParamGroup::Common: return true;
    case ParamGroup::FourStage: return type != StageType::OneStage;
    case ParamGroup::Map: return type == StageType::MapStage;
  }
  // Reached only for a group value outside the three cases, which then no type carries.
  return false;
}

// Until the first ShowSettings, BackgroundChanged compares against these start-up numbers of stage
// 0's background red, green and blue parameters.
Rgb StartupBackground() {
  const ColourParams p = StageBackgroundParams(0);
  return {Parameter(p.red).startupNumber, Parameter(p.green).startupNumber, Parameter(p.blue).startupNumber};
}

// No lines and a single empty line both give an empty text.
QString MemoText(const std::vector<std::string>& sjisLines) {
  QStringList lines;
  for (const std::string& line : sjisLines) lines << QString::fromStdString(Utf8FromShiftJis(line));
  return lines.join('\n');
}

// Replaces the lines with the memo's, one line each (an empty memo has no
// lines), and remembers the text as taken.
void StoreMemo(const QPlainTextEdit& memo, std::vector<std::string>& sjisLines, QString& taken) {
  taken = memo.toPlainText();
  sjisLines.clear();
  // Splitting an empty text would give one empty line, so an empty memo stores no lines instead.
  if (taken.isEmpty()) return;
  // A trailing newline yields an empty last line: "a\n" stores "a" and "".
  for (const QString& line : taken.split('\n')) sjisLines.push_back(ShiftJisFromUtf8(line.toStdString()));
}

QPlainTextEdit* Memo(const char* name, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  return memo;
}

QWidget* Scrolled(QWidget* content, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(content);
  return area;
}

} // namespace

SettingsPage::SettingsPage(QWidget* parent, ColourChooser chooser)
    : QWidget(parent), shownBackground_(StartupBackground()) {
  setObjectName("SettingsPage");
  maker_ = new HeaderFooterMaker(this);
  connect(maker_, &HeaderFooterMaker::LinesMade, this, &SettingsPage::FillMemos);

  // An empty chooser falls back to the modal colour dialog parented to this page.
  SettingsPageBuilder builder(chooser ? std::move(chooser) : ModalColourChooser(this));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SettingsTabs");
  for (const char* caption : SettingsPageCaptions()) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(builder.BuildPage(caption, content));
    // The memo panel takes the spare height of its page; other pages end in a stretch so their
    // controls stay at the top.
    if (std::string_view(caption) == kHeaderFooterPage) layout->addWidget(BuildHeaderFooterPanel(), 1);
    else layout->addStretch(1);
    tabs_->addTab(Scrolled(content, tabs_), QString::fromUtf8(caption));
  }
  // The builder keeps the controls and sections until all pages are built, and they are moved out
  // only then.
  controls_ = std::move(builder.controls());
  sections_ = std::move(builder.sections());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);
  // The page starts out enabled for one-stage documents.
  EnableForType(StageType::OneStage);
}

SettingsPage::~SettingsPage() = default;

QWidget* SettingsPage::BuildHeaderFooterPanel() {
  auto* panel = new QWidget;
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 6, 0, 0);
  headerMemo_ = Memo("Memo1", panel);
  footerMemo_ = Memo("Memo2", panel);
  auto* makeButton = new QPushButton("ヘッダ フッタ作成", panel);
  makeButton->setObjectName("Button13");
  connect(makeButton, &QPushButton::clicked, this, &SettingsPage::ShowHeaderFooterMaker);
  grid->addWidget(new QLabel("HTMLヘッダ", panel), 0, 0);
  grid->addWidget(new QLabel("HTMLフッタ", panel), 0, 1);
  grid->addWidget(makeButton, 0, 2, Qt::AlignRight);
  grid->addWidget(headerMemo_, 1, 0);
  // The footer memo spans columns 1 and 2, so it lies under both its label and the button.
  grid->addWidget(footerMemo_, 1, 1, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  panel->setMinimumHeight(140);
  return panel;
}

void SettingsPage::ShowSettings(const StageDocument& doc) {
  for (ParameterControl& control : controls_)
    if (Carries(Parameter(control.row().param).group, doc.stageType)) control.Show(doc);
  headerShown_ = MemoText(doc.headerLines);
  footerShown_ = MemoText(doc.footerLines);
  headerMemo_->setPlainText(headerShown_);
  footerMemo_->setPlainText(footerShown_);
  shownBackground_ = doc.StageBackground(0);
}

void SettingsPage::TakeSettings(StageDocument& doc) {
  for (ParameterControl& control : controls_)
    if (Carries(Parameter(control.row().param).group, doc.stageType)) control.Take(doc);
  // An untouched memo leaves the document's lines as they are, even where a Shift JIS round trip
  // would alter them.
  if (headerMemo_->toPlainText() != headerShown_) StoreMemo(*headerMemo_, doc.headerLines, headerShown_);
  if (footerMemo_->toPlainText() != footerShown_) StoreMemo(*footerMemo_, doc.footerLines, footerShown_);
}

void SettingsPage::TakeAllSettings(StageDocument& doc) {
  // Store is called on every control regardless of type, and both memos are stored even if
  // unchanged.
  for (ParameterControl& control : controls_) control.Store(doc);
  StoreMemo(*headerMemo_, doc.headerLines, headerShown_);
  StoreMemo(*footerMemo_, doc.footerLines, footerShown_);
}

bool SettingsPage::BackgroundChanged(const StageDocument& doc) const {
  return doc.StageBackground(0) != shownBackground_;
}

void SettingsPage::EnableForType(StageType type) {
  for (const SettingsPageBuilder::Section& section : sections_)
    section.widget->setEnabled(Carries(section.group, type));
  for (ParameterControl& control : controls_)
    if (control.row().enabledFor != kAllTypes) control.SetEnabled(Contains(control.row().enabledFor, type));
}

void SettingsPage::ShowHeaderFooterMaker() {
  // Raising and activating also brings an already open maker to the front.
  maker_->show();
  maker_->raise();
  maker_->activateWindow();
}

void SettingsPage::FillMemos(const QStringList& header, const QStringList& footer) {
  // These texts differ from the remembered ones, so the next TakeSettings stores them.
  headerMemo_->setPlainText(header.join('\n'));
  footerMemo_->setPlainText(footer.join('\n'));
}

} // namespace zt
