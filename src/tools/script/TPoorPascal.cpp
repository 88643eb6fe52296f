/*
 * Sets up and runs an interpreter. The built-in routines are parsed once per process and copied
 * into each new context, and True, False and Nil are added as system constants. Each Run drops
 * what the previous run declared, declares the host prototype lines again and executes the
 * program. The context, evaluator and executor are built in member order, each taking the ones
 * declared before it. Stop and Resume only change flags that the running program reads.
 */
#include "tools/script/TPoorPascal.h"

#include "document/Cp932Codec.h"
#include "tools/script/BuiltinRoutines.h"
#include "tools/script/Prototype.h"
#include "tools/script/ScriptMessages.h"
#include "tools/script/ScriptProgram.h"

namespace zt::script {
namespace {

// Clears the running flag however the run ends.
class RunningScope {
 public:
  explicit RunningScope(RunFlags& flags) : flags_(flags) { flags_.running = true; }
  // Clearing in the destructor means a run that throws still leaves the interpreter ready for
  // another Run, and never reported as paused.
  ~RunningScope() {
    flags_.running = false;
    flags_.paused = false;
  }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  RunFlags& flags_;
};

// The prototype is parsed against both tables, then the routine goes into the table its kind
// chooses. Only built-ins get a behaviour looked up.
void Declare(std::string_view prototypeLine, bool builtIn, RoutineTable& procedures, RoutineTable& functions) {
  Prototype prototype = ParsePrototype(prototypeLine, procedures, functions);
  Routine& routine = prototype.routine;
  routine.builtIn = builtIn;
  if (builtIn) routine.behaviour = FindBuiltinBehaviour(routine);
  (prototype.isFunction ? functions : procedures).Add(std::move(routine));
}

// The built-in routines, parsed once for the whole program: every
// interpreter starts with a copy.
struct BuiltinTables {
  RoutineTable procedures;
  RoutineTable functions;
};

const BuiltinTables& ParsedBuiltins() {
  // A function-local static: the tables are built on first use and then only read, and each
  // interpreter copies them into its own context.
  static const BuiltinTables tables = [] {
    BuiltinTables parsed;
    for (const BuiltinDefinition& builtin : BuiltinDefinitions())
      Declare(builtin.prototype, true, parsed.procedures, parsed.functions);
    return parsed;
  }();
  return tables;
}

} // namespace

// defaultHost_ is the first member, so it is constructed before context_ binds to it.
TPoorPascal::TPoorPascal() : TPoorPascal(defaultHost_) {}

TPoorPascal::TPoorPascal(ScriptHost& host) : context_(host), evaluator_(context_), executor_(context_, evaluator_) {
  // True is -1 and False is 0, both read-only.
  AddIntConst("True", true, -1);
  AddIntConst("False", true, 0);
  AddStrConst("Nil", "");
  context_.procedures = ParsedBuiltins().procedures;
  context_.functions = ParsedBuiltins().functions;
}

void TPoorPascal::Run() {
  RunFlags& flags = context_.flags;
  // Checked before the flags are reset, so a nested Run from inside a running program fails
  // without disturbing it.
  if (flags.running) throw message::Fail(message::kAlreadyRunning);
  // Flags, nesting and what the previous run declared (non-system variables, non-built-in
  // routines) are dropped only now, so they stay readable between runs.
  flags = RunFlags{};
  context_.nesting = 0;
  context_.variables.RemoveNonSystem();
  context_.procedures.RemoveNonBuiltIn();
  context_.functions.RemoveNonBuiltIn();
  // Blank prototype lines are skipped; a malformed one throws before running is set.
  for (const std::string& line : prototypes_)
    if (!TrimBlanks(line).empty()) DeclareRoutine(line, false);

  // The scope is entered before the program is built, so a failure while building it also clears
  // the running flag.
  const RunningScope running(flags);
  const ScriptProgram program(StripComments(source_), context_.variables);
  executor_.ExecProgram(program.MainBlock());
}

bool TPoorPascal::Stop() {
  if (!context_.flags.running) return false;
  // Clearing paused lets a program waiting in Pause go on and see the stop request.
  context_.flags.paused = false;
  context_.flags.stopRequested = true;
  return true;
}

std::string TPoorPascal::StopMessage() { return Sjis(message::kStopped); }

void TPoorPascal::AddSystemVariable(Variable variable) {
  variable.system = true;
  // The name is copied first because the variable is moved into the table; a name already present,
  // or one the table refuses, throws.
  const std::string name = variable.name;
  if (context_.variables.FindName(name) || !context_.variables.Add(std::move(variable)))
    throw message::Fail(message::kDuplicateVariable, name);
}

void TPoorPascal::AddIntConst(std::string_view name, bool readOnly, std::int64_t value) {
  Variable variable;
  variable.name = name;
  variable.readOnly = readOnly;
  variable.intValue = value;
  AddSystemVariable(std::move(variable));
}

void TPoorPascal::AddStrConst(std::string_view name, std::string_view value) {
  Variable variable;
  variable.name = name;
  variable.type = ScriptType::String;
  variable.readOnly = true;
  variable.strValue = value;
  AddSystemVariable(std::move(variable));
}

void TPoorPascal::AddObject(std::string_view name, ScriptType type, int index, bool readOnly) {
  Variable variable;
  variable.name = name;
  variable.type = type;
  variable.readOnly = readOnly;
  variable.hostBound = true;
  variable.index = index;
  AddSystemVariable(std::move(variable));
}

bool TPoorPascal::SetIntVar(std::string_view name, std::int64_t value) {
  Variable* variable = context_.variables.FindName(name);
  // Only system INTEGER variables can be set; any other name returns false without a change.
  if (!variable || !variable->system || variable->type != ScriptType::Integer) return false;
  variable->intValue = value;
  return true;
}

void TPoorPascal::DeclareRoutine(std::string_view prototypeLine, bool builtIn) {
  Declare(prototypeLine, builtIn, context_.procedures, context_.functions);
}

} // namespace zt::script
