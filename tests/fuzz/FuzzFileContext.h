#pragma once
// The surroundings of a fuzzed read: every question answered "Yes" (the
// editor's "continue"), no pause ever waits, the password dialog gives
// `password`, and the page and image folders do not exist, so a read can
// neither find nor copy nor fetch a file.

#include "FuzzBytes.h"

#include "formats/FileContext.h"
#include "support/ScriptedDialogs.h"

#include <optional>
#include <string>

namespace zt::fuzz {

inline constexpr const char* kMissingFolder = "/nonexistent-zarnotool-fuzz/";

struct FuzzFileContext {
  explicit FuzzFileContext(std::optional<std::string> password = std::nullopt) {
    dialogs.passwords = {std::move(password)};
  }

  test::ScriptedDialogs dialogs; // Pause only adds up the milliseconds
  FileContext context{dialogs, FileSettings{std::string(kMissingFolder) + "html/", "", "", kMissingFolder, true}};
};

} // namespace zt::fuzz
