#pragma once
// When a command is enabled, derived from the editor's state in one place
// rather than switched on and off wherever the state changes. A command
// without a handler stays disabled whatever its rule says.

#include "document/StageType.h"

#include <cstdint>

namespace zt {

// What a command's enabling follows.
enum class EnabledWhen : std::uint8_t {
  Always,
  DocumentLoaded, // the first stage, the stage selector
  OtherStages,    // stages 2 to 4: a loaded document of four stages or a map
  WorldMap,       // a loaded map-type document
  MapPage,        // cut, copy and paste of tiles: the map page shows
  EveryEditMode,  // the history panel: the undo mode that keeps every edit
  CanUndo,
  CanRedo,
};

// The state the enabling is derived from.
struct CommandState {
  bool documentLoaded = false;
  StageType type = StageType::OneStage;
  bool mapPage = true;
  bool everyEditMode = false;
  bool canUndo = false;
  bool canRedo = false;
};

constexpr bool EnabledIn(EnabledWhen when, const CommandState& s) {
  switch (when) {
    case EnabledWhen::Always: return true;
    case EnabledWhen::DocumentLoaded: return s.documentLoaded;
    case EnabledWhen::OtherStages: return s.documentLoaded && s.type != StageType::OneStage;
    case EnabledWhen::WorldMap: return s.documentLoaded && s.type == StageType::MapStage;
    case EnabledWhen::MapPage: return s.mapPage;
    case EnabledWhen::EveryEditMode: return s.everyEditMode;
    case EnabledWhen::CanUndo: return s.canUndo;
    case EnabledWhen::CanRedo: return s.canRedo;
  }
  return false;
}

} // namespace zt
