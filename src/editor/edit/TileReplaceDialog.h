#pragma once
// The dialog "タイルの置換": the tile to find, the tile to put, the current
// stage or every stage, and only inside the selection; it shows how many
// cells will change, stage by stage, before anything is changed.

#include "editor/core/TileReplace.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zt {

class StageDocument;

class TileReplaceDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TileReplaceDialog(QWidget* parent = nullptr);

  // Fills the dialog for the document's current stage: `find` is the tile
  // offered to find, `selection` the selected cells when a selection is
  // active ("選択範囲の中だけ" is offered, and ticked, only then).
  void Prepare(const StageDocument& doc, TileCode find, std::optional<CellMask> selection);
  // The replacement as the controls stand.
  TileReplace Request() const;
  // The cells it changes, as the dialog counted them.
  const std::vector<CellChange>& changes() const { return changes_; }

  QComboBox& findBox() { return *find_; }
  QComboBox& putBox() { return *put_; }
  QRadioButton& allStagesButton() { return *allStages_; }
  QCheckBox& insideSelectionBox() { return *inside_; }
  QLabel& countLabel() { return *count_; }
  QPushButton& replaceButton() { return *replace_; }

 private:
  // Counts again after any control changed.
  void Recount();

  const StageDocument* doc_ = nullptr;
  std::optional<CellMask> selection_;
  std::vector<CellChange> changes_;
  QComboBox* find_;
  QComboBox* put_;
  QRadioButton* currentStage_;
  QRadioButton* allStages_;
  QCheckBox* inside_;
  QLabel* count_;
  QPushButton* replace_;
};

} // namespace zt
