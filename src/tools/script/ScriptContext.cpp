/*
 * Keeps the symbol bindings of tokens current and moves values between script variables and the
 * host. Store writes the value into the variable before handing it to the host, and Load asks the
 * host to refresh a bound variable. Either throws when the host returns a non-zero code.
 */
#include "tools/script/ScriptContext.h"

#include "tools/script/ScriptError.h"

#include <utility>

namespace zt::script {
namespace {

int ExchangeWithHost(ScriptHost& host, Variable& variable, ObjectAccess mode) {
  switch (variable.type) {
    case ScriptType::Integer: return host.IntObjParam(variable.name, variable.index, mode, variable.intValue);
    case ScriptType::Real: return host.RealObjParam(variable.name, variable.index, mode, variable.realValue);
    case ScriptType::String: return host.StrObjParam(variable.name, variable.index, mode, variable.strValue);
  }
  return 0;
}

} // namespace

const SymbolBinding& ScriptContext::Bind(const Token& token) {
  // The binding carries the generation it was made under, so Symbols reuses it until any table
  // changes.
  token.binding = {Generation(), variables.Find(token.key), procedures.Find(token.key), functions.Find(token.key)};
  return token.binding;
}

void ScriptContext::CheckHostCode(int errorCode) const {
  if (errorCode != 0) throw ScriptError(host->ErrorProc(errorCode));
}

void ScriptContext::Load(Variable& variable) const {
  // A variable that is not host-bound keeps its own value and needs no reading.
  if (variable.hostBound) CheckHostCode(ExchangeWithHost(*host, variable, ObjectAccess::Read));
}

void ScriptContext::Store(Variable& variable, ScriptValue value) const {
  switch (variable.type) {
    case ScriptType::Integer: variable.intValue = value.intValue; break;
    case ScriptType::Real: variable.realValue = value.realValue; break;
    // Only the field of the variable's own type is copied; the value's other fields are dropped.
    case ScriptType::String: variable.strValue = std::move(value.strValue); break;
  }
  if (variable.hostBound) CheckHostCode(ExchangeWithHost(*host, variable, ObjectAccess::Write));
}

} // namespace zt::script
