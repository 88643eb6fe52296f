/*
 * Handles the document's values beyond its cells through one variant. Each alternative keeps a
 * before and an after, and every operation dispatches with std::visit over per-alternative
 * overloads. TakeBefore and WriteAfter read and write the document, and Swapped builds the change
 * that takes one back. SameTarget and TakeAfter merge successive changes of one value into a
 * single step. DocumentValues snapshots every such value so that ValueChanges can later compare it
 * with the document.
 */
#include "editor/core/ValueChange.h"

#include <utility>

namespace zt {
namespace {

// The document's lines of that kind (const or not, as the document is).
template <typename Document>
auto& LinesOf(Document& doc, DocumentLines lines) {
  // The switch names every enumerator; Bookmarks breaks out to the return below, so the function
  // also returns on a path past the switch.
  switch (lines) {
    case DocumentLines::Header: return doc.headerLines;
    case DocumentLines::Footer: return doc.footerLines;
    case DocumentLines::Bookmarks: break;
  }
  return doc.bookmarks;
}

std::size_t LinesMemory(const std::vector<std::string>& lines) {
  // Counts capacity rather than size, so space reserved but unused in the vector and in its
  // strings is included.
  std::size_t bytes = lines.capacity() * sizeof(std::string);
  for (const std::string& line : lines) bytes += line.capacity();
  return bytes;
}

// Merges the lambdas' call operators into one type, so std::visit picks the overload that matches
// the held alternative.
template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

} // namespace

ValueKind KindOf(const ValueChange& change) {
  return std::visit(Overloaded{
                        [](const ParameterChange&) { return ValueKind::Parameter; },
                        [](const LinesChange& c) {
                          // Header and footer changes share one kind, since one view shows both.
                          return c.lines == DocumentLines::Bookmarks ? ValueKind::Bookmarks : ValueKind::HeaderFooter;
                        },
                        [](const StageTypeChange&) { return ValueKind::StageType; },
                    },
                    change);
}

void TakeBefore(const StageDocument& doc, ValueChange& change) {
  // Only `before` is written; the change's `after` stays as the caller set it.
  std::visit(Overloaded{
                 [&](ParameterChange& c) { c.before = doc.Value(c.id); },
                 [&](LinesChange& c) { c.before = LinesOf(doc, c.lines); },
                 [&](StageTypeChange& c) { c.before = doc.stageType; },
             },
             change);
}

bool Changes(const ValueChange& change) {
  // One generic lambda serves all alternatives because each names its fields `before` and `after`.
  return std::visit([](const auto& c) { return c.before != c.after; }, change);
}

void WriteAfter(StageDocument& doc, const ValueChange& change) {
  std::visit(Overloaded{
                 [&](const ParameterChange& c) { doc.SetValue(c.id, c.after); },
                 [&](const LinesChange& c) { LinesOf(doc, c.lines) = c.after; },
                 [&](const StageTypeChange& c) { doc.stageType = c.after; },
             },
             change);
}

ValueChange Swapped(ValueChange change) {
  // The change is taken by value, swapped in place and returned.
  std::visit([](auto& c) { std::swap(c.before, c.after); }, change);
  return change;
}

bool SameTarget(const ValueChange& a, const ValueChange& b) {
  // Once the indexes match, std::get on `b` cannot throw. A stage type change has a single target,
  // so equal indexes suffice for it.
  if (a.index() != b.index()) return false;
  if (const auto* p = std::get_if<ParameterChange>(&a)) return p->id == std::get<ParameterChange>(b).id;
  if (const auto* l = std::get_if<LinesChange>(&a)) return l->lines == std::get<LinesChange>(b).lines;
  return true;
}

void TakeAfter(ValueChange& change, const ValueChange& later) {
  // decay_t strips the reference from decltype(c) to name the alternative. `later` must hold the
  // same alternative, or std::get throws std::bad_variant_access, so SameTarget is the check to
  // make first.
  std::visit([&](auto& c) { c.after = std::get<std::decay_t<decltype(c)>>(later).after; }, change);
}

std::size_t MemoryUse(const ValueChange& change) {
  // sizeof(ValueChange) covers the variant itself; the visit adds the heap space of its strings
  // and line lists.
  return sizeof(ValueChange) +
         std::visit(Overloaded{
                        [](const ParameterChange& c) { return c.before.text.capacity() + c.after.text.capacity(); },
                        [](const LinesChange& c) { return LinesMemory(c.before) + LinesMemory(c.after); },
                        [](const StageTypeChange&) { return std::size_t{0}; },
                    },
                    change);
}

DocumentValues DocumentValues::Of(const StageDocument& doc) {
  DocumentValues values;
  // Parameters are read by casting each index below kParamCount to ParamId, the same order
  // ValueChanges compares them in.
  for (std::size_t i = 0; i < kParamCount; ++i) values.parameters[i] = doc.Value(static_cast<ParamId>(i));
  values.header = doc.headerLines;
  values.footer = doc.footerLines;
  values.bookmarks = doc.bookmarks;
  values.stageType = doc.stageType;
  return values;
}

std::vector<ValueChange> ValueChanges(const DocumentValues& before, const StageDocument& after) {
  std::vector<ValueChange> changes;
  for (std::size_t i = 0; i < kParamCount; ++i) {
    const auto id = static_cast<ParamId>(i);
    if (before.parameters[i] != after.Value(id))
      changes.push_back(ParameterChange{id, before.parameters[i], after.Value(id)});
  }
  // The pairs point into `before` rather than copying its line lists; LinesOf supplies the
  // matching list of the document.
  const std::pair<DocumentLines, const std::vector<std::string>*> lines[] = {
      {DocumentLines::Header, &before.header},
      {DocumentLines::Footer, &before.footer},
      {DocumentLines::Bookmarks, &before.bookmarks},
  };
  for (const auto& [which, old] : lines)
    if (*old != LinesOf(after, which)) changes.push_back(LinesChange{which, *old, LinesOf(after, which)});
  // The stage type comes last, giving the fixed order the header describes.
  if (before.stageType != after.stageType) changes.push_back(StageTypeChange{before.stageType, after.stageType});
  return changes;
}

} // namespace zt
