#pragma once
// Changes of the document beyond its cells: a parameter's value, the header,
// footer or bookmark lines, the stage type. Each keeps
// the value before and after, so a step of the history can take it back.

#include "document/StageDocument.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zt {

// Which list of lines a LinesChange replaces.
enum class DocumentLines : std::uint8_t { Header, Footer, Bookmarks };

struct ParameterChange {
  ParamId id{};
  ParameterValue before, after;
  bool operator==(const ParameterChange&) const = default;
};

struct LinesChange {
  DocumentLines lines{};
  std::vector<std::string> before, after; // Shift-JIS
  bool operator==(const LinesChange&) const = default;
};

struct StageTypeChange {
  StageType before{}, after{};
  bool operator==(const StageTypeChange&) const = default;
};

using ValueChange = std::variant<ParameterChange, LinesChange, StageTypeChange>;

// What a value change is about, as the views that show values tell them
// apart: the settings page shows parameters and the header and footer, the
// bookmark panel the bookmarks, the stage commands the type.
enum class ValueKind : std::uint8_t { Parameter, HeaderFooter, Bookmarks, StageType };
ValueKind KindOf(const ValueChange& change);

// Fills the change's `before` from the document as it is now.
void TakeBefore(const StageDocument& doc, ValueChange& change);
// Whether the change changes anything.
bool Changes(const ValueChange& change);
// Writes the change's `after` into the document.
void WriteAfter(StageDocument& doc, const ValueChange& change);
// The change that takes it back: before and after swapped.
ValueChange Swapped(ValueChange change);
// Whether two changes replace the same value (the same parameter, the same
// lines), so that a step holds them as one.
bool SameTarget(const ValueChange& a, const ValueChange& b);
// Takes `later`'s after into `change`, which keeps its own before.
void TakeAfter(ValueChange& change, const ValueChange& later);
std::size_t MemoryUse(const ValueChange& change);

// Every value a ValueChange may change, as the document held it.
struct DocumentValues {
  std::array<ParameterValue, kParamCount> parameters;
  std::vector<std::string> header, footer, bookmarks;
  StageType stageType{};

  static DocumentValues Of(const StageDocument& doc);
};

// The changes from `before` to the document as it is now, in a fixed order
// (parameters in catalogue order, then header, footer, bookmarks, type).
std::vector<ValueChange> ValueChanges(const DocumentValues& before, const StageDocument& after);

} // namespace zt
