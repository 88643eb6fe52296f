/*
 * Builds the selector bar's two combo boxes: a stage box that starts disabled and reports user
 * choices through a callback, and a tile box that lists each tile code by its character. The tile
 * box and the map view are connected both ways. Each side checks whether the value already matches
 * before setting it, so one change makes a single round trip and then stops.
 */
#include "app/window/SelectorBoxes.h"

#include "document/TileCode.h"
#include "editor/map/MapView.h"

#include <QComboBox>

#include <utility>

namespace zt {

QComboBox* MakeStageSelector(QWidget* parent, std::function<void(int)> chosen) {
  auto* box = new QComboBox(parent);
  box->setObjectName("TBXComboBoxItem1");
  box->setMinimumWidth(74);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setToolTip(QString::fromUtf8("ステージ選択"));
  box->setStatusTip(QString::fromUtf8("ステージを選択します。"));
  box->setEnabled(false);
  QObject::connect(box, &QComboBox::activated, box, std::move(chosen));
  return box;
}

QComboBox* MakeTileSelector(MapView& view, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName("selectchar");
  // As narrow as one character and the arrow allow, whatever the style.
  box->setMinimumContentsLength(1);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setStatusTip(QString::fromUtf8("チップを選択します。"));
  for (int code = 0; code <= kLastTileCode; ++code)
    box->addItem(QString(QChar::fromLatin1(TileCodeToChar(static_cast<TileCode>(code)))));
  QObject::connect(box, &QComboBox::currentIndexChanged, &view, [box, &view](int index) {
    // An index of -1 comes when the box is cleared or left empty, and there is then no tile to
    // select.
    if (index < 0) return;
    const TileCode code = TileCodeFromChar(box->itemText(index).toStdString());
    if (code != view.selectedTile()) view.SelectTile(code);
  });
  // Item index equals tile code because the items were added in code order from 0; for example,
  // code 3 is the fourth item.
  QObject::connect(&view, &MapView::selectedTileChanged, box, [box](int code) {
    if (box->currentIndex() != code) box->setCurrentIndex(code);
  });
  return box;
}

} // namespace zt
