#pragma once
// Readable names for the cases of parameterised tests (shown in the test
// list and in every failure), instead of numbers and raw bytes.

#include "document/StageDocument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace zt::test {

// A test name from free text: letters and digits kept, every other run of
// characters one "_".
inline std::string TestNameFrom(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    else if (!name.empty() && name.back() != '_') name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// Names cases by their `what` text.
struct NameFromWhat {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return TestNameFrom(info.param.what);
  }
};

// Names cases that hold a stage type as `type`.
struct NameFromStageType {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return StageTypeName(info.param.type);
  }
};

// A stage type as the value of a parameterised test, printed by its name (a
// bare enumeration value is printed as its bytes).
struct TypeCase {
  StageType type;
};

inline auto EveryStageType() {
  return ::testing::Values(TypeCase{StageType::OneStage}, TypeCase{StageType::FourStage},
                           TypeCase{StageType::MapStage});
}

// Prints a case in failure messages and the test list by the same text
// (instead of its bytes). A test file brings it in beside its cases with
// `using test::PrintTo;`, where the test framework looks for it.
template <typename Case>
requires requires(const Case& c) { c.what; } || requires(const Case& c) {
  StageTypeName(c.type);
}
void PrintTo(const Case& c, std::ostream* out) {
  if constexpr (requires { c.what; }) *out << c.what;
  else *out << StageTypeName(c.type);
}

} // namespace zt::test
