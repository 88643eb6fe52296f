#pragma once
// The kind of a project file as the project browser shows it. The fourth
// line of a plain project file holds the stage type; an encrypted file has
// no such line.

#include <string>
#include <vector>

namespace zt {

// "1ステージ版", "4ステージ版", "地図版" or "暗号化されています。" (UTF-8).
std::string ProjectKindLabel(const std::vector<std::string>& lines);

} // namespace zt
