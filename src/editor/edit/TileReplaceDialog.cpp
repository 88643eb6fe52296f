/*
 * Builds and runs the tile replace dialog. Both combo boxes list every tile code in order, so a
 * box's index is the tile code. Prepare binds a document and an optional selection, and each
 * control change calls Recount. Recount rebuilds the request, recomputes the changed cells with
 * ReplaceChanges, and updates the count label and the replace button. Callers read changes() after
 * the dialog is accepted, so the cells applied are the ones that were counted.
 */
#include "editor/edit/TileReplaceDialog.h"

#include "document/StageDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zt {
namespace {

QComboBox* TileBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  // The items are added for codes 0 to kLastTileCode in order, which keeps an item's index equal
  // to its tile code for TileOf and setCurrentIndex. Each item shows the tile's character and then
  // its name.
  for (int code = 0; code <= kLastTileCode; ++code) {
    const auto tile = static_cast<TileCode>(code);
    const std::string_view name = TileName(tile);
    box->addItem(QString(QChar::fromLatin1(TileCodeToChar(tile))) + "  " +
                 QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  return box;
}

TileCode TileOf(const QComboBox& box) { return static_cast<TileCode>(box.currentIndex()); }

} // namespace

TileReplaceDialog::TileReplaceDialog(QWidget* parent)
    : QDialog(parent), find_(TileBox(this)), put_(TileBox(this)),
      currentStage_(new QRadioButton(QString::fromUtf8("現在のステージ(&C)"), this)),
      allStages_(new QRadioButton(QString::fromUtf8("すべてのステージ(&A)"), this)),
      inside_(new QCheckBox(QString::fromUtf8("選択範囲の中だけ(&S)"), this)), count_(new QLabel(this)) {
  setObjectName("TileReplaceDialog");
  setWindowTitle(QString::fromUtf8("タイルの置換"));
  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8("検索するタイル(&F):"), find_);
  form->addRow(QString::fromUtf8("置き換えるタイル(&T):"), put_);
  auto* buttons = new QDialogButtonBox(this);
  replace_ = buttons->addButton(QString::fromUtf8("置換(&R)"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(currentStage_);
  layout->addWidget(allStages_);
  layout->addWidget(inside_);
  layout->addWidget(count_);
  layout->addWidget(buttons);
  currentStage_->setChecked(true);
  // These connections also fire before Prepare. With doc_ still null, Recount then only sets the
  // all-stages button.
  for (QComboBox* box : {find_, put_}) connect(box, &QComboBox::currentIndexChanged, this, [this] { Recount(); });
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{currentStage_, allStages_, inside_})
    connect(button, &QAbstractButton::toggled, this, [this] { Recount(); });
}

void TileReplaceDialog::Prepare(const StageDocument& doc, TileCode find, std::optional<CellMask> selection) {
  doc_ = &doc;
  selection_ = std::move(selection);
  // When the files hold only one stage, every-stage is disabled and the current stage is forced.
  allStages_->setEnabled(StagesInFiles(doc.stageType) > 1);
  if (!allStages_->isEnabled()) currentStage_->setChecked(true);
  inside_->setEnabled(selection_.has_value());
  // The inside box is ticked whenever a selection is given, and is unusable when none is given.
  inside_->setChecked(selection_.has_value());
  // A find code beyond the list leaves the box on its previous tile.
  if (find <= kLastTileCode) find_->setCurrentIndex(find);
  Recount();
}

TileReplace TileReplaceDialog::Request() const {
  TileReplace request{TileOf(*find_), TileOf(*put_), {}, std::nullopt};
  // A disabled inside box counts as unticked, even if it still shows a tick.
  const bool inside = inside_->isEnabled() && inside_->isChecked();
  if (!doc_) return request;
  // With every stage ticked and a file holding 3 stages, the stages are 0, 1 and 2. A ticked
  // inside box overrides every-stage, because the selection covers only the current stage.
  if (allStages_->isChecked() && !inside) {
    for (int stage = 0; stage < StagesInFiles(doc_->stageType); ++stage) request.stages.push_back(stage);
  } else {
    // The selection lies on the current stage.
    request.stages = {doc_->currentStage};
    if (inside) request.inside = selection_;
  }
  return request;
}

void TileReplaceDialog::Recount() {
  // Every stage makes no sense for the cells of one stage's selection.
  allStages_->setEnabled(doc_ && StagesInFiles(doc_->stageType) > 1 && !inside_->isChecked());
  if (!doc_) return;
  const TileReplace request = Request();
  changes_ = ReplaceChanges(*doc_, request);
  QString text = QString::fromUtf8("%1マスが置き換わります。").arg(changes_.size());
  if (request.stages.size() > 1) {
    const auto counts = CountByStage(changes_);
    QStringList parts;
    for (const int stage : request.stages)
      parts << QString::fromUtf8("ステージ%1: %2").arg(stage + 1).arg(counts[static_cast<std::size_t>(stage)]);
    text += "\n" + parts.join(QString::fromUtf8("、"));
  }
  count_->setText(text);
  // Replace is offered only when at least one cell would change.
  replace_->setEnabled(!changes_.empty());
}

} // namespace zt
