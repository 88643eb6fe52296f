/*
 * Log and SetStatus store copies of their text in closures; Replay runs them in the order
 * recorded, then empties the list.
 */
#include "formats/DeferredEffects.h"

#include <string>

namespace zt {

void DeferredEffects::Log(std::string_view line) {
  calls_.push_back([this, text = std::string(line)] { dialogs_.Log(text); });
}

void DeferredEffects::SetStatus(std::string_view text) {
  calls_.push_back([this, copy = std::string(text)] { dialogs_.SetStatus(copy); });
}

void DeferredEffects::Replay() {
  for (const auto& call : calls_) call();
  calls_.clear();
}

} // namespace zt
