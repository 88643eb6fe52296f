/*
 * Runs compiled statements. A program's block is split into statements that are read only when
 * their generation differs from the context's, and read again from the middle after a routine call
 * that changed the tables. Each StatementForm alternative reaches its own Exec overload through
 * std::visit. Control words only set flags in the context: blocks check those flags before every
 * statement, and loops clear break and continue when they end.
 */
#include "tools/script/StatementExecutor.h"

#include "tools/script/NestingGuard.h"
#include "tools/script/ScriptMessages.h"

#include <cstdint>

namespace zt::script {

StatementExecutor::StatementExecutor(ScriptContext& context, ExpressionEvaluator& evaluator)
    : context_(context), evaluator_(evaluator), compiler_(context) {}

void StatementExecutor::ExecProgram(TokenSpan block) {
  CompiledBlock program = StatementCompiler::Block(block);
  ExecBlock(program);
}

// Each block passes the guard and lets the host process its messages once, before any statement.
// The flags are checked before every statement, so one set inside a statement leaves the block
// right after it.
void StatementExecutor::ExecBlock(CompiledBlock& block) {
  const NestingGuard guard(context_);
  context_.host->ProcessMessages();
  for (CompiledStatement& statement : block.statements) {
    if (context_.flags.LeavesBlock()) return;
    ExecStatement(statement);
  }
}

void StatementExecutor::ExecStatement(CompiledStatement& statement) {
  // The compiler fills the call and form for the current tables whenever the stored generation
  // differs from the context's.
  if (statement.generation != context_.Generation()) compiler_.Read(statement);
  if (statement.call) {
    evaluator_.Call(*statement.call);
    // The host may have declared names: what follows the call may read differently.
    if (statement.generation != context_.Generation()) {
      ExecAfterTablesChanged(statement);
      return;
    }
  }
  Exec(statement.form);
}

// The call is not repeated: only the tokens from callEnd on are read again. The fresh form runs
// once and is not stored, because the statement is const, so the next run reads it again while the
// generation still differs.
void StatementExecutor::ExecAfterTablesChanged(const CompiledStatement& statement) {
  TokenCursor cursor(statement.span);
  cursor.MoveTo(statement.callEnd);
  StatementForm rest = compiler_.ReadAfterCall(cursor);
  Exec(rest);
}

void StatementExecutor::Exec(StatementForm& form) {
  std::visit([this](auto& alternative) { Exec(alternative); }, form);
}

void StatementExecutor::Exec(const StatementFailure& failure) { throw message::Fail(failure.message, failure.text); }

void StatementExecutor::Exec(Assignment& assignment) {
  context_.Store(*assignment.variable, evaluator_.EvalValue(assignment.value));
}

void StatementExecutor::Exec(BeginEndStatement& statement) { ExecBlock(statement.body); }

void StatementExecutor::Exec(const FlowStatement& statement) {
  switch (statement.word) {
    case Word::Break: context_.flags.breakRequested = true; break;
    case Word::Continue: context_.flags.continueRequested = true; break;
    // Any word other than BREAK and CONTINUE, EXIT among them, requests exit.
    default: context_.flags.exitRequested = true; break;
  }
}

void StatementExecutor::Exec(IfStatement& statement) {
  // Any nonzero integer counts as true; with no ELSE part a false condition does nothing.
  if (evaluator_.EvalInt(statement.condition) != 0) ExecBlock(statement.thenPart);
  else if (statement.elsePart) ExecBlock(*statement.elsePart);
}

// The text v := a runs as a statement; its result in v is the start.
void StatementExecutor::Exec(ForStatement& statement) {
  ExecStatement(*statement.head);
  // The bounds are 32-bit numbers; the count is fixed before the first round.
  const auto start = static_cast<std::int32_t>(statement.variable->intValue);
  // The limit is evaluated once, after the head has stored the start.
  const auto end = static_cast<std::int32_t>(evaluator_.EvalInt(statement.limit));
  const bool downward = statement.downward;
  // The count is taken in 64 bits so the difference of two 32-bit bounds cannot overflow. FOR i :=
  // 1 TO 3 gives 3 - 1 + 1 = 3 rounds, FOR i := 5 TO 3 gives -1 and no round, and DOWNTO swaps the
  // operands.
  const std::int64_t count = downward ? std::int64_t{start} - end + 1 : std::int64_t{end} - start + 1;
  for (std::int64_t round = 0; round < count && !context_.flags.stopRequested; ++round) {
    ScriptValue value;
    // The variable is set from the round number every time, so a body that changes it changes
    // neither the next value nor the number of rounds.
    value.intValue = downward ? start - round : start + round;
    context_.Store(*statement.variable, value);
    ExecLoopBody(statement.body);
    if (context_.flags.EndsLoop()) break;
  }
  EndLoop();
}

void StatementExecutor::Exec(WhileStatement& statement) {
  // Stop is checked before the condition is evaluated, on every round.
  while (!context_.flags.stopRequested && evaluator_.EvalInt(statement.condition) != 0) {
    ExecLoopBody(statement.body);
    if (context_.flags.EndsLoop()) break;
  }
  EndLoop();
}

void StatementExecutor::Exec(RepeatStatement& statement) {
  for (;;) {
    ExecLoopBody(statement.body);
    // The body runs at least once; the condition is evaluated only when the body did not end the
    // loop, and a nonzero result ends it.
    if (context_.flags.EndsLoop() || evaluator_.EvalInt(statement.condition) != 0) break;
  }
  EndLoop();
}

void StatementExecutor::Exec(CaseStatement& statement) {
  // The selector is evaluated once, but labels are evaluated again for every branch tried, in
  // order.
  const std::int64_t selector = evaluator_.EvalInt(statement.selector);
  bool matched = false;
  for (CaseBranch& branch : statement.branches) {
    if (!MatchCaseLabels(branch.labels, selector)) continue;
    matched = true;
    ExecBlock(branch.body);
  }
  // The broken branch and the missing-END failure come after every matching branch has run, so a
  // CASE without END still runs its branches before it throws.
  if (statement.brokenBranch) Exec(*statement.brokenBranch);
  if (statement.otherwise && !matched) ExecBlock(*statement.otherwise);
  if (!statement.closed) throw message::Fail(message::kMissingEnd, "case");
}

bool StatementExecutor::MatchCaseLabels(std::vector<CaseLabel>& labels, std::int64_t selector) {
  for (CaseLabel& label : labels) {
    const std::int64_t low = evaluator_.EvalInt(label.low);
    if (!label.high) {
      // The first matching label ends the search; later labels are not evaluated.
      if (low == selector) return true;
      continue;
    }
    const std::int64_t high = evaluator_.EvalInt(*label.high); // evaluated however low compares
    // Ranges are inclusive: 3..5 matches 3, 4 and 5, and a range whose low is above its high
    // matches nothing.
    if (low <= selector && selector <= high) return true;
  }
  return false;
}

void StatementExecutor::ExecLoopBody(CompiledBlock& body) {
  // Cleared before each round, so a CONTINUE that ended the previous body does not end this one
  // too.
  context_.flags.continueRequested = false;
  ExecBlock(body);
}

void StatementExecutor::EndLoop() {
  // Break and continue belong to this loop only.
  context_.flags.breakRequested = false;
  context_.flags.continueRequested = false;
}

} // namespace zt::script
