/*
 * Labels a project by its fourth line; fewer than four lines or a type other than 0, 1 or 2 gives
 * the encrypted label.
 */
#include "app/shell/core/ProjectKind.h"

namespace zt {

std::string ProjectKindLabel(const std::vector<std::string>& lines) {
  if (lines.size() >= 4) {
    const std::string& type = lines[3];
    if (type == "0") return "1ステージ版";
    if (type == "1") return "4ステージ版";
    if (type == "2") return "地図版";
  }
  return "暗号化されています。";
}

} // namespace zt
