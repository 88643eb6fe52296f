/*
 * Builds the form of the header and footer maker and moves its values to and from a
 * HeaderFooterFields. On OK the values go through MakeHeaderLines and MakeFooterLines, and both
 * results are emitted together as LinesMade. OK and Cancel both only hide the dialog, so the
 * widgets keep their values for the next showing. The constructor fills them once from the
 * struct's initial values. An event filter on the description box swallows Enter.
 */
#include "app/settings/HeaderFooterMaker.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace zt {
namespace {

// Returns the same pointer it was given, so a widget can be created, named and stored in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QSpinBox* NumberField(const char* name, QWidget* parent) {
  auto* field = Named(new QSpinBox(parent), name);
  // The full int range lets SetFields show any struct value unclamped. Under QSpinBox's default
  // range of 0 to 99, the initial cwidth 180 would become 99 and a negative value would become 0.
  field->setRange(INT_MIN, INT_MAX);
  field->setMinimumWidth(90);
  return field;
}

QStringList ToQt(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list;
}

} // namespace

HeaderFooterMaker::HeaderFooterMaker(QWidget* parent) : QDialog(parent) {
  setObjectName("HeaderFooterMaker");
  setWindowTitle("ヘッダ フッタ作成");
  setModal(false);

  // In the order of the fields, which is also the order of the Tab key.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildTextGroup(), 1);
  auto* colourRow = new QHBoxLayout;
  backcolor_ = Named(new QLineEdit(this), "backcolor");
  colourRow->addWidget(new QLabel("背景色", this));
  colourRow->addWidget(backcolor_);
  colourRow->addStretch(1);
  layout->addLayout(colourRow);
  layout->addWidget(BuildMusicGroup());
  layout->addWidget(BuildScriptGroup());
  layout->addLayout(BuildButtons());

  // SetFields writes to every field widget, so it must run after all three groups are built. The
  // resize then takes the layout's minimum height.
  SetFields(HeaderFooterFields{});
  resize(560, minimumSizeHint().height());
}

QLayout* HeaderFooterMaker::BuildButtons() {
  auto* ok = Named(new QPushButton("&OK", this), "OkButton");
  auto* cancel = Named(new QPushButton("キャンセル(&C)", this), "CancelButton");
  // Enter in a field must not replace the header and footer by accident.
  for (QPushButton* button : {ok, cancel}) button->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &HeaderFooterMaker::SendLines);
  connect(cancel, &QPushButton::clicked, this, &HeaderFooterMaker::Cancel);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  return buttons;
}

QWidget* HeaderFooterMaker::BuildTextGroup() {
  auto* group = new QGroupBox("文を入力", this);
  auto* grid = new QGridLayout(group);
  title_ = Named(new QLineEdit(group), "title");
  text_ = Named(new QPlainTextEdit(group), "text");
  // The dialog sees the description's key presses first; see eventFilter.
  text_->installEventFilter(this);
  text_->setMinimumHeight(80);
  grid->addWidget(new QLabel("タイトル", group), 0, 0);
  grid->addWidget(title_, 0, 1);
  grid->addWidget(text_, 1, 0, 1, 2);
  return group;
}

QWidget* HeaderFooterMaker::BuildMusicGroup() {
  auto* group = new QGroupBox("音楽(BGM)", this);
  auto* grid = new QGridLayout(group);
  bgmfile_ = Named(new QLineEdit(group), "bgmfile");
  inf_ = Named(new QCheckBox("無限ループ", group), "inf");
  looptimes_ = NumberField("looptimes", group);
  autostart_ = Named(new QCheckBox("自動再生", group), "autostart");
  viewc_ = Named(new QCheckBox("コントロールバーの表示↓", group), "viewc");
  cwidth_ = NumberField("cwidth", group);
  cheight_ = NumberField("cheight", group);

  auto* file = new QHBoxLayout;
  file->addWidget(new QLabel("BGMファイル(midi,wav等)", group));
  file->addWidget(bgmfile_, 1);
  grid->addLayout(file, 0, 0, 1, 5);
  grid->addWidget(inf_, 1, 0, 1, 5);
  grid->addWidget(new QLabel("↑にチェックしなかった場合、ループ回数", group), 2, 0);
  grid->addWidget(looptimes_, 2, 1, Qt::AlignLeft);
  grid->addWidget(autostart_, 3, 0, 1, 5);
  grid->addWidget(viewc_, 4, 0, 1, 5);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel("横のサイズ", group));
  sizes->addWidget(cwidth_);
  sizes->addSpacing(12);
  sizes->addWidget(new QLabel("縦のサイズ", group));
  sizes->addWidget(cheight_);
  sizes->addStretch(1);
  grid->addLayout(sizes, 5, 0, 1, 5);
  // Only column 4 stretches, which keeps the loop-count label and its spin box packed at the left.
  grid->setColumnStretch(4, 1);
  return group;
}

QWidget* HeaderFooterMaker::BuildScriptGroup() {
  auto* group = new QGroupBox("スクリプト(IE4以上)", this);
  auto* row = new QHBoxLayout(group);
  point_ = Named(new QCheckBox("Zarnoを点滅(表示,非表示の繰り返し)させる   間隔→", group), "point");
  inter_ = NumberField("inter", group);
  row->addWidget(point_);
  row->addWidget(inter_);
  row->addWidget(new QLabel("ミリ秒(1/1000秒)", group));
  row->addStretch(1);
  return group;
}

// Reads each widget into a fresh struct. toStdString gives the text as UTF-8.
HeaderFooterFields HeaderFooterMaker::Fields() const {
  HeaderFooterFields f;
  f.title = title_->text().toStdString();
  f.backcolor = backcolor_->text().toStdString();
  f.text = text_->toPlainText().toStdString();
  f.bgmfile = bgmfile_->text().toStdString();
  f.inf = inf_->isChecked();
  f.looptimes = looptimes_->value();
  f.autostart = autostart_->isChecked();
  f.viewc = viewc_->isChecked();
  f.cwidth = cwidth_->value();
  f.cheight = cheight_->value();
  f.point = point_->isChecked();
  f.inter = inter_->value();
  return f;
}

// The inverse of Fields. fromStdString reads the strings as UTF-8.
void HeaderFooterMaker::SetFields(const HeaderFooterFields& f) {
  title_->setText(QString::fromStdString(f.title));
  backcolor_->setText(QString::fromStdString(f.backcolor));
  text_->setPlainText(QString::fromStdString(f.text));
  bgmfile_->setText(QString::fromStdString(f.bgmfile));
  inf_->setChecked(f.inf);
  looptimes_->setValue(f.looptimes);
  autostart_->setChecked(f.autostart);
  viewc_->setChecked(f.viewc);
  cwidth_->setValue(f.cwidth);
  cheight_->setValue(f.cheight);
  point_->setChecked(f.point);
  inter_->setValue(f.inter);
}

void HeaderFooterMaker::SendLines() {
  const HeaderFooterFields fields = Fields();
  // Both line lists come from one snapshot of the fields, taken before the dialog hides.
  emit LinesMade(ToQt(MakeHeaderLines(fields)), ToQt(MakeFooterLines(fields)));
  hide();
}

void HeaderFooterMaker::Cancel() { hide(); }

bool HeaderFooterMaker::eventFilter(QObject* watched, QEvent* event) {
  // The description is one paragraph: Enter does not break it.
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and keypad Enter are consumed only in the description box. Other keys, and events for
    // other objects, take QDialog's default path.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace zt
