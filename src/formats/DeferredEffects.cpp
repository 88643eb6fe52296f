#include "formats/DeferredEffects.h"

namespace zt {

void DeferredEffects::SetStageSelectorItems(int count) {
  calls_.push_back([this, count](StageDocument&) { hooks_.SetStageSelectorItems(count); });
}

void DeferredEffects::EnableStageCommands(StageType type) {
  calls_.push_back([this, type](StageDocument&) { hooks_.EnableStageCommands(type); });
}

void DeferredEffects::EnableSettings(StageType type) {
  calls_.push_back([this, type](StageDocument&) { hooks_.EnableSettings(type); });
}

void DeferredEffects::LoadDocumentImages(StageDocument&) {
  calls_.push_back([this](StageDocument& doc) { hooks_.LoadDocumentImages(doc); });
}

void DeferredEffects::RedrawMap() {
  calls_.push_back([this](StageDocument&) { hooks_.RedrawMap(); });
}

void DeferredEffects::RefreshWindow() {
  calls_.push_back([this](StageDocument&) { hooks_.RefreshWindow(); });
}

void DeferredEffects::BookmarksChanged() {
  calls_.push_back([this](StageDocument&) { hooks_.BookmarksChanged(); });
}

void DeferredEffects::AddRecentFile(const std::string& path) {
  calls_.push_back([this, path](StageDocument&) { hooks_.AddRecentFile(path); });
}

void DeferredEffects::Log(std::string_view line) {
  calls_.push_back([this, text = std::string(line)](StageDocument&) { dialogs_.Log(text); });
}

void DeferredEffects::SetStatus(std::string_view text) {
  calls_.push_back([this, copy = std::string(text)](StageDocument&) { dialogs_.SetStatus(copy); });
}

void DeferredEffects::Replay(StageDocument& doc) {
  for (const Call& call : calls_) call(doc);
  calls_.clear();
}

} // namespace zt
