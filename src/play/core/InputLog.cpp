/*
 * Reads and writes the run-length input logs described in InputLog.h. ParseInputLog cuts the text
 * into lines, strips comments and blanks, and hands each remaining line to ParseLine, stopping at
 * the first bad one. Expand turns the runs back into one key set per frame. WriteInputLog goes the
 * other way, joining equal neighbouring frames into one line each. kLetters is the single
 * letter-to-key table that parsing and writing both use, so the two stay in step.
 */
#include "play/core/InputLog.h"

namespace zt::play {
namespace {

// The order here fixes the letter order KeysText writes: L R U D J F.
constexpr struct {
  char letter;
  Keys key;
} kLetters[] = {{'L', kLeft}, {'R', kRight}, {'U', kUp}, {'D', kDown}, {'J', kJump}, {'F', kAction}};

// 100 million fits in uint32, so the cast in ParseLine cannot lose digits.
constexpr std::uint32_t kMostFramesPerLine = 100'000'000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads one line's count and keys; the error text when it is not one.
std::string ParseLine(std::string_view line, InputRun& run) {
  std::size_t i = 0;
  std::uint64_t count = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    count = count * 10 + static_cast<std::uint64_t>(line[i] - '0');
    // Checked after each digit, so however many digits a line has, count never overflows.
    if (count > kMostFramesPerLine) return "the frame count is too large";
    ++i;
  }
  if (i == 0) return "a line starts with its frame count";
  if (count == 0) return "the frame count is 0";
  // The count must be followed by a blank, so "3L" is rejected while "3 L" is accepted.
  if (i == line.size() || !IsBlank(line[i])) return "the frame count is followed by the keys";
  const std::string_view keys = Trim(line.substr(i));
  run.count = static_cast<std::uint32_t>(count);
  run.keys = 0;
  // "-" is a valid run with no keys pressed.
  if (keys == "-") return "";
  if (keys.empty()) return "the keys are missing";
  for (const char c : keys) {
    Keys key = 0;
    for (const auto& letter : kLetters)
      if (letter.letter == c) key = letter.key;
    if (key == 0) return std::string("unknown key '") + c + "'";
    // A letter repeated on one line, such as "LL", is an error rather than being ignored.
    if (run.keys & key) return std::string("key '") + c + "' twice";
    run.keys |= key;
  }
  return "";
}

} // namespace

std::uint64_t InputLog::Frames() const {
  std::uint64_t frames = 0;
  for (const InputRun& run : runs) frames += run.count;
  return frames;
}

std::vector<Keys> InputLog::Expand() const {
  std::vector<Keys> frames;
  frames.reserve(static_cast<std::size_t>(Frames()));
  for (const InputRun& run : runs) frames.insert(frames.end(), run.count, run.keys);
  return frames;
}

InputLogResult ParseInputLog(std::string_view text) {
  InputLogResult result;
  // Every line is counted, blank and comment lines too, so badLine matches the line numbers of the
  // text.
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line with no newline is still read.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
    line = Trim(line);
    if (line.empty()) continue;
    InputRun run;
    std::string error = ParseLine(line, run);
    if (!error.empty()) {
      result.badLine = number;
      result.error = std::move(error);
      return result;
    }
    result.log.runs.push_back(run);
  }
  return result;
}

std::string KeysText(Keys keys) {
  std::string text;
  for (const auto& letter : kLetters)
    if (keys & letter.key) text += letter.letter;
  return text.empty() ? "-" : text;
}

std::string WriteInputLog(const std::vector<Keys>& frames) {
  std::string text;
  std::size_t i = 0;
  while (i < frames.size()) {
    std::size_t j = i;
    while (j < frames.size() && frames[j] == frames[i]) ++j;
    // Example: frames L, L, L+J give "2 L\n1 LJ\n".
    text += std::to_string(j - i) + " " + KeysText(frames[i]) + "\n";
    i = j;
  }
  return text;
}

} // namespace zt::play
