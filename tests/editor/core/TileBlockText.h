#pragma once
// Blocks of tiles written as rows of map characters ("." empty, "0" the
// unrecognised code), for tests that compare whole blocks at a glance.

#include "document/StageDocument.h"
#include "editor/core/TileClipboard.h"

#include <string>
#include <vector>

namespace zt::test {

inline TileClipboard BlockFromRows(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
  TileClipboard block(width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      block.Set(i, j, TileCodeFromChar(rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]));
  return block;
}

inline std::vector<std::string> RowsOf(const TileClipboard& block) {
  std::vector<std::string> rows(static_cast<std::size_t>(block.height()));
  for (int j = 0; j < block.height(); ++j)
    for (int i = 0; i < block.width(); ++i) rows[static_cast<std::size_t>(j)] += TileCodeToChar(block.CodeAt(i, j));
  return rows;
}

// Writes rows of map characters into the current stage from `left`, `top`.
inline void PutRows(StageDocument& doc, int left, int top, const std::vector<std::string>& rows) {
  for (std::size_t j = 0; j < rows.size(); ++j)
    for (std::size_t i = 0; i < rows[j].size(); ++i)
      doc.SetCell(left + static_cast<int>(i), top + static_cast<int>(j), TileCodeFromChar(rows[j][i]));
}

} // namespace zt::test
