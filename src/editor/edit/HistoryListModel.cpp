/*
 * Serves the history panel's rows straight from the edit history: row 0 is a fixed start line and
 * row n is step n-1, so there is always one more row than there are steps. The model keeps the
 * revision and position it last showed. Refresh compares them with the history to choose between a
 * full reset and repainting only the rows whose greying changed.
 */
#include "editor/edit/HistoryListModel.h"

#include "editor/core/EditHistory.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace zt {

HistoryListModel::HistoryListModel(const EditHistory& history, QObject* parent)
    : QAbstractListModel(parent), history_(history), revision_(history.revision()), position_(history.position()) {}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(history_.steps().size()) + 1;
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (!index.isValid() || row >= rowCount()) return {};
  if (role == Qt::DisplayRole) {
    if (row == 0) return QString::fromUtf8(kStartLine);
    return QString::fromStdString(history_.steps()[static_cast<std::size_t>(row) - 1].name);
  }
  // Undone steps are greyed until an edit drops them.
  if (role == Qt::ForegroundRole && static_cast<std::size_t>(row) > history_.position())
    return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
  return {};
}

void HistoryListModel::Refresh() {
  if (history_.revision() != revision_) {
    beginResetModel();
    revision_ = history_.revision();
    position_ = history_.position();
    endResetModel();
    return;
  }
  // Only the position moved: the lines between the old and the new one
  // change their colour.
  const std::size_t now = history_.position();
  // Example: the position moves from 5 to 2, so low is 2 and high is 5, and rows 3 to 5 are
  // repainted.
  const std::size_t low = std::min(position_, now), high = std::max(position_, now);
  position_ = now;
  if (low != high)
    emit dataChanged(index(static_cast<int>(low) + 1), index(static_cast<int>(high)), {Qt::ForegroundRole});
}

} // namespace zt
