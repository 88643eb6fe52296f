/*
 * Turns source text into tokens, declared variables and the span of the main block. StripComments
 * rebuilds the text line by line without comments. The constructor then reads an optional VAR
 * section, adding each declared name to the shared variable table, and takes the main block from
 * the first token after the section up to the last END. A text not starting with VAR is all main
 * block.
 */
#include "tools/script/ScriptProgram.h"

#include "tools/script/CaseFolding.h"
#include "tools/script/ScriptMessages.h"
#include "tools/script/TPPAParser.h"
#include "tools/script/TokenCursor.h"

#include <algorithm>
#include <utility>

namespace zt::script {
namespace {

[[noreturn]] void FailGrammar(const TokenCursor& cursor) { throw message::Fail(message::kGrammar, cursor.Text()); }

// Names separated by ",", ":", a type and ";"; the cursor is left after it.
void DeclareVariables(TokenCursor& cursor, VariableTable& variables) {
  // Names are gathered first so that a repeat within one declaration, as in "a, A: Integer;", is
  // caught before anything is added.
  std::vector<std::string> names;
  for (;;) {
    if (cursor.Kind() != TokenKind::Identifier) FailGrammar(cursor);
    const std::string name(cursor.Text());
    const bool repeated =
        std::ranges::any_of(names, [&](const std::string& n) { return SameTextIgnoringCase(n, name); });
    // A name clashes with one earlier in the same declaration regardless of letter case, or with
    // one already in the table.
    if (repeated || variables.FindName(name) != nullptr) throw message::Fail(message::kDuplicateVariable, name);
    names.push_back(name);
    cursor.Next();
    if (!cursor.Is(Word::Comma)) break;
    cursor.Next();
  }
  if (!cursor.Is(Word::Colon)) FailGrammar(cursor);
  cursor.Next();
  // Only a word naming a script type is accepted after the colon.
  const auto type = TypeNamed(cursor.Current().word);
  if (!type) FailGrammar(cursor);
  cursor.Next();
  if (!cursor.Is(Word::Semicolon)) FailGrammar(cursor);
  cursor.Next();
  // Variables are added only once the whole declaration has parsed, so a malformed declaration
  // adds none of its names.
  for (std::string& name : names) {
    Variable variable;
    variable.type = *type;
    variable.name = name;
    variables.Add(std::move(variable));
  }
}

} // namespace

std::string StripComments(const std::vector<std::string>& source) {
  std::string program;
  for (const std::string& line : source) {
    std::string kept;
    for (TPPAParser parser(line); parser.Kind() != TokenKind::End; parser.Next()) {
      if (parser.Kind() == TokenKind::Comment) continue;
      kept += parser.Text();
      kept += ' ';
    }
    while (!kept.empty() && static_cast<unsigned char>(kept.back()) <= 32) kept.pop_back();
    if (kept.empty()) continue;
    if (!program.empty()) program += "\r\n";
    program += kept;
  }
  return program;
}

ScriptProgram::ScriptProgram(std::string text, VariableTable& variables) : tokens_(std::move(text)) {
  TokenCursor cursor(TokenSpan::Whole(tokens_));
  if (!cursor.Is(Word::Var)) {
    mainBlock_ = TokenSpan::Whole(tokens_);
    return;
  }
  cursor.Next();
  while (!cursor.AtEnd() && !cursor.Is(Word::Begin)) DeclareVariables(cursor, variables);

  // The main block runs from BEGIN up to the last END; what follows is ignored.
  std::size_t lastEnd = tokens_.Size();
  while (lastEnd > 0 && tokens_.At(lastEnd - 1).word != Word::End) --lastEnd;
  // A count of zero means no END token appears anywhere in the text.
  if (lastEnd == 0) throw message::Fail(message::kMissingEnd, "Block");
  // The span stops before the last END itself; std::max keeps its end no earlier than its start
  // when that END lies before the cursor, giving an empty block.
  mainBlock_ = {&tokens_, cursor.Position(), std::max(cursor.Position(), lastEnd - 1)};
}

} // namespace zt::script
