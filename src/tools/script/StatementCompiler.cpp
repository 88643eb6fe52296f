/*
 * Turns token spans into compiled statements. Block cuts a span into statements, each rejoined and
 * kept unread; Read later classifies one statement and records the table generation it was read
 * under. A statement becomes a routine call, an assignment, a keyword statement or a failure,
 * which is kept as the statement's form rather than thrown. Keyword readers take their parts with
 * the cursor and compile bodies and conditions recursively through Body and Condition.
 */
#include "tools/script/StatementCompiler.h"

#include "tools/script/ExpressionCompiler.h"
#include "tools/script/ScriptMessages.h"
#include "tools/script/StatementCutter.h"
#include "tools/script/TokenText.h"

#include <utility>

namespace zt::script {
namespace {

// Failures are returned as a form value, not thrown, so reading a statement does not stop at a
// grammar error.
StatementFailure GrammarFailure(std::string_view text) { return {message::kGrammar, text}; }

void SkipIf(TokenCursor& cursor, Word word) {
  if (cursor.Is(word)) cursor.Next();
}

// Looks at every token of the span, inside parentheses or not.
bool Contains(TokenSpan span, Word word) {
  for (std::size_t i = span.begin; i < span.end; ++i)
    if (span.list->At(i).word == word) return true;
  return false;
}

} // namespace

StatementCompiler::StatementCompiler(ScriptContext& context) : context_(context) {}

CompiledBlock StatementCompiler::Block(TokenSpan block) {
  CompiledBlock compiled;
  for (TokenCursor cursor(block); !cursor.AtEnd(); cursor.Next()) {
    const TokenSpan statement = TakeStatementOfBlock(cursor);
    // Empty statements add nothing to the block.
    if (statement.Empty()) continue;
    compiled.statements.emplace_back().span = Rejoined(statement, Joining::BlankAfterEach);
  }
  return compiled;
}

void StatementCompiler::Read(CompiledStatement& statement) {
  // The generation lets the caller tell when the tables have changed since this read; the reset
  // keeps a statement reread as a non-call from holding an old call.
  statement.generation = context_.Generation();
  statement.call.reset();
  TokenCursor cursor(statement.span);
  // Keywords must also pass this check, since ReadWord is reached only from here and matches
  // BEGIN, IF and the others by word.
  if (cursor.Kind() != TokenKind::Identifier) {
    statement.form = GrammarFailure(cursor.Text());
    return;
  }
  // A procedure is found before a function of the same name.
  const SymbolBinding& symbols = context_.Symbols(cursor.Current());
  if (symbols.procedure || symbols.function) {
    // The call ends where its root node ends; the rest is read with understood set, so a call
    // followed by nothing gives an empty form instead of a failure.
    const CompiledExpression& call =
        statement.call.emplace(ExpressionCompiler::Compile(context_, cursor.Rest(), ExpressionKind::Call));
    statement.callEnd = call.nodes[call.root].end;
    cursor.MoveTo(statement.callEnd);
    statement.form = ReadAfterCall(cursor);
    return;
  }
  statement.form = ReadForm(cursor, false);
}

StatementForm StatementCompiler::ReadAfterCall(TokenCursor& cursor) { return ReadForm(cursor, true); }

// With understood set, a rest that forms no statement is no error.
StatementForm StatementCompiler::ReadForm(TokenCursor& cursor, bool understood) {
  if (cursor.Kind() == TokenKind::Identifier) {
    // A variable name at the start makes the statement an assignment before any keyword is tried.
    if (Variable* variable = context_.Symbols(cursor.Current()).variable) return ReadAssignment(*variable, cursor);
  }
  // A leading ";" is never passed to ReadWord.
  if (!cursor.Is(Word::Semicolon)) {
    StatementForm word = ReadWord(cursor);
    if (!std::holds_alternative<std::monostate>(word)) return word;
  }
  if (understood) return std::monostate{};
  return GrammarFailure(cursor.Text());
}

// The rest of the statement after ":=" is the expression.
StatementForm StatementCompiler::ReadAssignment(Variable& variable, TokenCursor& cursor) {
  // The read-only check comes before ":=" is looked for, so a read-only variable reports that
  // rather than a grammar error.
  if (variable.readOnly) return StatementFailure{message::kReadOnly, cursor.Text()};
  cursor.Next();
  if (!cursor.Is(Word::Assign)) return GrammarFailure(cursor.Text());
  const TokenSpan value = TextAfter(cursor.Span(), cursor.Position());
  cursor.SkipToEnd();
  // The expression kind follows the variable's type, so a STRING variable gets a STRING
  // expression.
  return Assignment{&variable, ExpressionCompiler::Compile(context_, value, ExpressionKindOf(variable.type))};
}

StatementForm StatementCompiler::ReadWord(TokenCursor& cursor) {
  switch (cursor.Current().word) {
    case Word::Begin: return ReadBeginEnd(cursor);
    case Word::Break:
    case Word::Continue:
    // These keep only their word; tokens after them in the statement are not read.
    case Word::Exit: return FlowStatement{cursor.Current().word};
    case Word::If: return ReadIf(cursor);
    case Word::For: return ReadFor(cursor);
    case Word::While: return ReadWhile(cursor);
    case Word::Repeat: return ReadRepeat(cursor);
    case Word::Case: return ReadCase(cursor);
    default: return std::monostate{};
  }
}

StatementForm StatementCompiler::ReadBeginEnd(TokenCursor& cursor) {
  return BeginEndStatement{Body(TakeStatement(cursor, false))};
}

// An END directly after a part (the END of a BEGIN ... END part) is skipped.
StatementForm StatementCompiler::ReadIf(TokenCursor& cursor) {
  cursor.Next();
  const TokenSpan condition = TakeUntil(cursor, {Word::Then});
  SkipIf(cursor, Word::Then);
  // For example "if x then" with nothing after it fails.
  if (cursor.AtEnd()) return GrammarFailure("if");
  IfStatement statement{Condition(condition), Body(TakeStatement(cursor, false)), std::nullopt};
  SkipIf(cursor, Word::End);
  if (cursor.Is(Word::Else)) {
    cursor.Next();
    statement.elsePart = Body(TakeStatement(cursor, false));
  }
  return statement;
}

StatementForm StatementCompiler::ReadFor(TokenCursor& cursor) {
  cursor.Next();
  // The head, for example "i := 1", becomes a statement of its own, stored unread in the FOR.
  const TokenSpan head = Rejoined(TakeUntil(cursor, {Word::To, Word::Downto}), Joining::BlankAfterEach);
  const bool downward = cursor.Is(Word::Downto);
  if (!downward && !cursor.Is(Word::To)) return GrammarFailure("for");
  cursor.Next();
  const TokenSpan limit = TakeUntil(cursor, {Word::Do});
  if (!cursor.Is(Word::Do)) return GrammarFailure("for");
  cursor.Next();
  CompiledBlock body = Body(TakeStatement(cursor, false));

  const TokenCursor headCursor(head);
  Variable* variable =
      headCursor.Kind() == TokenKind::Identifier ? context_.Symbols(headCursor.Current()).variable : nullptr;
  // The loop variable must be a writable INTEGER variable, and the head must contain ":="
  // somewhere.
  if (!variable || variable->type != ScriptType::Integer || variable->readOnly || !Contains(head, Word::Assign))
    return GrammarFailure("for");
  ForStatement statement{std::make_unique<CompiledStatement>(), variable, downward, Condition(limit), std::move(body)};
  statement.head->span = head;
  return statement;
}

StatementForm StatementCompiler::ReadWhile(TokenCursor& cursor) {
  cursor.Next();
  const TokenSpan condition = TakeUntil(cursor, {Word::Do});
  if (!cursor.Is(Word::Do)) return GrammarFailure("while");
  cursor.Next();
  CompiledExpression compiledCondition = Condition(condition);
  return WhileStatement{std::move(compiledCondition), Body(TakeStatement(cursor, false))};
}

// The condition runs from UNTIL to ";" or the end.
StatementForm StatementCompiler::ReadRepeat(TokenCursor& cursor) {
  CompiledBlock body = Body(TakeStatement(cursor, false));
  // UNTIL is optional; without it the condition starts where the body ended.
  SkipIf(cursor, Word::Until);
  const std::size_t conditionStart = cursor.Position();
  while (!cursor.AtEnd() && !cursor.Is(Word::Semicolon)) cursor.Next();
  return RepeatStatement{std::move(body), Condition(cursor.From(conditionStart))};
}

// The branches end at ELSE or END; after each an END directly following it
// (the END of a BEGIN ... END branch) is skipped, then a ";".
StatementForm StatementCompiler::ReadCase(TokenCursor& cursor) {
  cursor.Next();
  const TokenSpan selector = TakeUntil(cursor, {Word::Of});
  // A missing OF gets its own message rather than the grammar one.
  if (!cursor.Is(Word::Of)) return StatementFailure{message::kMissingOf, "case"};
  cursor.Next();
  CaseStatement statement{Condition(selector), {}, std::nullopt, std::nullopt, true};
  while (!cursor.AtEnd() && !cursor.Is(Word::Else) && !cursor.Is(Word::End)) {
    const TokenSpan labels = TakeUntil(cursor, {Word::Colon});
    if (!cursor.Is(Word::Colon)) {
      // A branch without ":" ends the reading: the branches read so far are kept and the failure
      // is stored on the statement instead of returned alone.
      statement.brokenBranch = StatementFailure{message::kBadExpression, "case"};
      return statement;
    }
    cursor.Next();
    const TokenSpan branch = TakeStatement(cursor, true);
    statement.branches.push_back({ReadLabels(labels), Body(branch)});
    SkipIf(cursor, Word::End);
    SkipIf(cursor, Word::Semicolon);
  }
  if (cursor.Is(Word::Else)) statement.otherwise = Body(TakeStatement(cursor, true));
  // Closed is false when the tokens ran out before an END.
  statement.closed = cursor.Is(Word::End);
  return statement;
}

// Splits labels at commas outside parentheses; the first ".." outside parentheses makes a range.
// For example "1, 3..5, f(2,3)" gives 1, the range 3 to 5, and f(2,3).
std::vector<CaseLabel> StatementCompiler::ReadLabels(TokenSpan taken) {
  std::vector<CaseLabel> labels;
  TokenCursor cursor(Rejoined(taken, Joining::BlankAfterEach));
  for (;;) {
    const std::size_t start = cursor.Position();
    std::size_t range = 0;
    bool isRange = false;
    for (int depth = 0; !cursor.AtEnd(); cursor.Next()) {
      if (cursor.Is(Word::LeftParen)) ++depth;
      else if (cursor.Is(Word::RightParen) && depth > 0) --depth;
      else if (depth == 0 && cursor.Is(Word::Comma)) break;
      else if (depth == 0 && !isRange && cursor.Is(Word::Range)) isRange = true, range = cursor.Position();
    }
    const TokenSpan item = cursor.From(start);
    const auto label = [&](TokenSpan text) {
      return ExpressionCompiler::Compile(context_, text, ExpressionKind::Integer);
    };
    // The low bound runs from the item's start to the ".." token, the high bound from the token
    // after it to the item's end.
    if (isRange) labels.push_back({label({item.list, item.begin, range}), label({item.list, range + 1, item.end})});
    else labels.push_back({label(item), std::nullopt});
    // At the end the last label is done; otherwise the cursor is on a comma, which is skipped.
    if (cursor.AtEnd()) return labels;
    cursor.Next();
  }
}

// The taken tokens are rejoined with a blank after each before being cut into statements.
CompiledBlock StatementCompiler::Body(TokenSpan taken) { return Block(Rejoined(taken, Joining::BlankAfterEach)); }

CompiledExpression StatementCompiler::Condition(TokenSpan taken) {
  // Every condition, FOR limit, CASE selector and CASE label is compiled as an INTEGER expression.
  return ExpressionCompiler::Compile(context_, Rejoined(taken, Joining::BlankAfterEach), ExpressionKind::Integer);
}

} // namespace zt::script
