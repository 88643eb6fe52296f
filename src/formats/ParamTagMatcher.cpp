#include "formats/ParamTagMatcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace zt {
namespace {

// The tag up to the value: the engine finds it. The name group stops at the
// first quote, as an inserted name (which holds no quote) must be followed by one.
constexpr char kTagHead[] = R"re(<PARAM\s+NAME="([^"]*)"\s+VALUE=")re";

std::string EngineMessage(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}

// The head pattern, compiled (and, where the machine allows, compiled to
// native code) once for the whole run; it is never changed afterwards.
const pcre2_code* CompiledPattern() {
  static const pcre2_code* const code = [] {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kTagHead), PCRE2_ZERO_TERMINATED, PCRE2_CASELESS,
                                         &error, &offset, nullptr);
    if (!compiled) throw std::logic_error("PARAM pattern does not compile: " + EngineMessage(error));
    pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE); // falls back to the interpreter when unavailable
    return compiled;
  }();
  return code;
}

// The characters \s stands for in the pattern.
bool IsPatternSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Where the value of a tag ends: the first quote, at or after a position,
// that is followed by blanks and ">" (what `(.*?)"\s*>` finds), before the
// next line feed (which "." does not cross). Tags of one line have their
// values in increasing order, so the answer for one position is kept and
// reused for every later position up to it: the whole line is walked once
// instead of once per tag.
class ValueEnds {
 public:
  explicit ValueEnds(std::string_view line) : line_(line) {}

  // The position of the closing quote, or npos when there is none.
  std::size_t From(std::size_t start) {
    if (start < from_ || start > upTo_) Search(start);
    return end_;
  }

 private:
  void Search(std::size_t start) {
    from_ = start;
    end_ = std::string_view::npos;
    for (std::size_t at = start; at < line_.size(); ++at) {
      if (line_[at] == '\n') {
        upTo_ = at;
        return;
      }
      if (line_[at] != '"') continue;
      std::size_t after = at + 1;
      while (after < line_.size() && IsPatternSpace(line_[after])) ++after;
      if (after < line_.size() && line_[after] == '>') {
        end_ = upTo_ = at;
        return;
      }
    }
    upTo_ = line_.size();
  }

  std::string_view line_;
  std::size_t from_ = 1; // an empty range: nothing searched yet
  std::size_t upTo_ = 0;
  std::size_t end_ = std::string_view::npos;
};

} // namespace

ParamTagMatcher::ParamTagMatcher()
    : code_(CompiledPattern()), matchData_(pcre2_match_data_create_from_pattern(code_, nullptr)) {}

ParamTagMatcher::~ParamTagMatcher() { pcre2_match_data_free(matchData_); }

std::vector<ParamTag> ParamTagMatcher::Scan(std::string_view line, std::string& error) const {
  std::vector<ParamTag> tags;
  const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
  ValueEnds valueEnds(line);
  PCRE2_SIZE start = 0;
  while (start < line.size()) {
    const int rc = pcre2_match(code_, subject, line.size(), start, 0, matchData_, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) {
      error = EngineMessage(rc);
      break;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    const std::size_t valueStart = ovector[1];
    const std::size_t valueEnd = valueEnds.From(valueStart);
    if (valueEnd != std::string_view::npos)
      tags.push_back(
          {line.substr(ovector[2], ovector[3] - ovector[2]), line.substr(valueStart, valueEnd - valueStart)});
    // A tag may start inside the value of the one before, so go on from the
    // next position rather than from the end of this one.
    start = ovector[0] + 1;
  }
  return tags;
}

} // namespace zt
