/*
 * Tests the interpreter object itself: prototype parsing, dispatch by host index, host errors,
 * system constants, host-bound variables, stop, pause and reentry, two interpreters running
 * together, the nesting limit and long scripts. The fixture owns a ScriptTestHost and a
 * TPoorPascal bound to it. Run goes through RunScript, which joins Print output with "|" and
 * appends "!" and the error. ErrorOf catches the ScriptError of a direct API call.
 */
#include "ScriptTestHost.h"

#include "document/Cp932Codec.h"
#include "tools/script/ScriptError.h"

#include <gtest/gtest.h>

namespace zt::script::test {
namespace {

class InterpreterTest : public ::testing::Test {
 protected:
  // Setting prototypes does not declare them yet; they are declared when a run starts, as the
  // Run("") in MalformedPrototypes shows.
  InterpreterTest() { interpreter.SetDeclarePrototype(ScriptTestHost::Prototypes()); }

  std::string Run(const std::string& utf8Source) { return RunScript(interpreter, host, utf8Source); }

  // The UTF-8 message of the error `action` throws, or "" when it throws none.
  template <typename Action>
  static std::string ErrorOf(Action action) {
    // ScriptError messages are Shift_JIS and are converted to UTF-8 for comparison; other
    // exceptions pass through uncaught.
    try {
      action();
    } catch (const ScriptError& e) {
      return Utf8FromShiftJis(e.what());
    }
    return "";
  }

  ScriptTestHost host;
  // Declared after host, so the host exists when the interpreter is built with a reference to it.
  TPoorPascal interpreter{host};
};

// A duplicate of a declared routine reports the token after the name, and parameter names are
// reported upper-cased (A, INTEGER, B).
TEST_F(InterpreterTest, MalformedPrototypes) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"proc Foo;", "定義エラーです"},
      {"procedure Foo", "定義エラーです"},
      {"procedure 1x;", "定義エラーです"},
      {"procedure Foo(a:integer;", "定義エラーです"},
      {"function Foo;", "定義エラーです"},
      {"function Foo:word;", "定義エラーです"},
      // The final ";" is gone when the name is checked.
      {"procedure Copy;", "手続き/関数の重複宣言[]"},
      {"procedure Copy;Index 5;", "手続き/関数の重複宣言[;]"},
      {"procedure Print(S:String);", "手続き/関数の重複宣言[(]"},
      {"procedure Foo(a,a:integer);", "仮引数名の重複定義[A]"},
      {"procedure Foo(1:integer);", "文法エラーです[1]"},
      {"procedure Foo(a integer);", "文法エラーです[INTEGER]"},
      {"procedure Foo(a:word);", "文法エラーです[WORD]"},
      {"procedure Foo(a:integer b:integer);", "文法エラーです[B]"},
  };
  // Without this run, Copy and Print would not be declared yet, and the duplicate cases could not
  // collide with them.
  Run(""); // declares the host prototypes
  for (const auto& c : cases)
    EXPECT_EQ(ErrorOf([&] { interpreter.DeclareRoutine(c.line, false); }), c.message) << c.line;
}

TEST_F(InterpreterTest, PrototypeIndexAndArguments) {
  // "$10" reads as 16. A missing index, or the unreadable "x", gives 0. Blank padding is accepted
  // and empty lines are skipped. Names match ignoring case, and the host receives them
  // upper-cased.
  interpreter.SetDeclarePrototype({"procedure Hex;Index $10;", "  procedure NoIndex;  ", "", "procedure Bad;Index x;",
                                   "procedure Pair(a, B: integer; c: string);Index 7;"});
  EXPECT_EQ(Run("Hex; noindex; BAD; Pair(1, 2, 'x')"), "");
  EXPECT_EQ(host.events, (std::vector<std::string>{"HEX:16", "NOINDEX:0", "BAD:0", "PAIR:7"}));
}

TEST_F(InterpreterTest, HostErrorsEndTheRun) {
  // Fail returns its argument as the error code, and Unknown's index 9 makes the host return -1. A
  // non-zero code ends the run with ErrorProc's message, after the output already printed. Fail(0)
  // passes.
  interpreter.SetDeclarePrototype({"procedure Fail(Code:Integer);Index 2;", "function Unknown:Integer;Index 9;",
                                   "procedure Print(Text:String);Index 1;"});
  EXPECT_EQ(Run("Print('a'); Fail(3); Print('b')"), "a!ホストのエラー 3");
  EXPECT_EQ(Run("Print(IntToStr(Unknown))"), "!ホストのエラー -1");
  EXPECT_EQ(Run("Fail(0); Print('fine')"), "fine");
}

TEST_F(InterpreterTest, EachRunDropsTheScriptsOwnDeclarations) {
  // The second run cannot see the first run's x, so it prints 0.
  EXPECT_EQ(Run("var x: integer; begin x := 1 end"), "");
  EXPECT_EQ(Run("var x: integer; begin Print(IntToStr(x)) end"), "0");
  // "copy" collides with the built-in Copy, and the error names the ":" after the name. The next
  // prototype set is declared afresh, so Print works again.
  interpreter.SetDeclarePrototype({"procedure Print(Text:String);Index 1;", "function copy:integer;"});
  EXPECT_EQ(Run("Print('x')"), "!手続き/関数の重複宣言[:]");
  interpreter.SetDeclarePrototype({"procedure Print(Text:String);Index 1;"});
  EXPECT_EQ(Run("Print('back')"), "back");
}

TEST_F(InterpreterTest, SystemConstants) {
  // true makes a constant read-only, and false leaves it assignable. Names match ignoring case, so
  // "STAGE2" and "true" are duplicates. Counter2 becomes 5 + 1 = 6 and keeps that value in the
  // next run. SetIntVar fails for a string, for an unknown name and for a script variable, but it
  // does write the read-only stage2.
  interpreter.AddIntConst("stage2", true, 1);
  interpreter.AddIntConst("Counter2", false, 5);
  interpreter.AddStrConst("Name", Sjis("名前"));
  EXPECT_EQ(ErrorOf([&] { interpreter.AddIntConst("STAGE2", true, 0); }), "変数/定数名の重複定義[STAGE2]");
  EXPECT_EQ(ErrorOf([&] { interpreter.AddStrConst("true", ""); }), "変数/定数名の重複定義[true]");

  EXPECT_EQ(Run("Counter2 := Counter2 + stage2; Print(IntToStr(Counter2) + Name)"), "6名前");
  EXPECT_EQ(Run("Print(IntToStr(Counter2))"), "6"); // system entries survive runs
  EXPECT_EQ(Run("stage2 := 3"), "!読取専用オブジェクトには代入できません[stage2]");
  EXPECT_EQ(Run("Print(IntToStr(stage))"), "!変数または関数は定義されていません[stage]");

  EXPECT_TRUE(interpreter.SetIntVar("Stage2", 3));
  EXPECT_FALSE(interpreter.SetIntVar("Name", 3));
  EXPECT_FALSE(interpreter.SetIntVar("stage", 3));
  Run("var mine: integer; begin end");
  EXPECT_FALSE(interpreter.SetIntVar("mine", 3));
  EXPECT_EQ(Run("Print(IntToStr(stage2))"), "3");
}

TEST_F(InterpreterTest, HostBoundVariables) {
  // Every read and write of Bound goes to the host's IntObjParam with index 4, in order. Writing
  // 99 makes the host answer 7, which ends the run as host error 7.
  interpreter.AddObject("Bound", ScriptType::Integer, 4, false);
  EXPECT_EQ(Run("Bound := 5; Print(IntToStr(Bound + 1))"), "6");
  EXPECT_EQ(host.events, (std::vector<std::string>{"Bound:write:4", "Bound:read:4"}));
  EXPECT_EQ(Run("Bound := 99"), "!ホストのエラー 7");
}

TEST_F(InterpreterTest, StopFromTheEventHook) {
  // The third call falls in the loop's second round, after the first "x" has been printed.
  host.onProcessMessages = [&] {
    if (host.processMessagesCalls == 3) {
      EXPECT_TRUE(interpreter.Stop());
    }
  };
  // Hook calls: the main block, then one per round of the loop.
  EXPECT_EQ(Run("while 1 do Print('x'); Print('never')"), "x");
  EXPECT_FALSE(interpreter.Running());
  EXPECT_FALSE(interpreter.Stop());
  // The run printed "x" with no "!" appended, so stopping does not let a ScriptError out of Run.
  EXPECT_EQ(Utf8FromShiftJis(TPoorPascal::StopMessage()), "実行を中断しました");
  // The next run starts afresh.
  host.onProcessMessages = nullptr;
  EXPECT_EQ(Run("Print('again')"), "again");
}

TEST_F(InterpreterTest, PauseWaitsUntilStopOrResume) {
  // While paused, the interpreter keeps calling ProcessMessages. Stop on the tenth call ends the
  // run without an error, and 'b' is never printed.
  bool sawPaused = false;
  host.onProcessMessages = [&] {
    if (!interpreter.Paused()) return;
    sawPaused = true;
    if (host.processMessagesCalls == 10) interpreter.Stop();
  };
  EXPECT_EQ(Run("Print('a'); Pause; Print('b')"), "a");
  EXPECT_TRUE(sawPaused);
  EXPECT_EQ(host.events, std::vector<std::string>{"pause"});
  EXPECT_EQ(host.processMessagesCalls, 10);

  // Resume on the first paused call lets the script go on to print 'b'.
  host.onProcessMessages = [&] { interpreter.Resume(); };
  EXPECT_EQ(Run("Print('a'); Pause; Print('b')"), "a|b");
}

TEST_F(InterpreterTest, RunCannotBeReentered) {
  // The inner Run raises the already-running error, which reaches the outer call, and Running is
  // false afterwards.
  host.onProcessMessages = [&] { interpreter.Run(); };
  EXPECT_EQ(Run("Print('a')"), "!スクリプトはすでに実行中です");
  EXPECT_FALSE(interpreter.Running());
}

TEST_F(InterpreterTest, InterpretersRunSideBySide) {
  // The second interpreter has its own host and runs inside the first one's hook; each keeps its
  // own x.
  ScriptTestHost otherHost;
  TPoorPascal other(otherHost);
  other.SetDeclarePrototype(ScriptTestHost::Prototypes());
  std::string otherResult;
  host.onProcessMessages = [&] {
    if (otherResult.empty())
      otherResult = RunScript(other, otherHost, "var x: integer; begin x := 7; Print(IntToStr(x)) end");
  };
  EXPECT_EQ(Run("var x: integer; begin x := 1; Print(IntToStr(x)) end"), "1");
  EXPECT_EQ(otherResult, "7");
}

TEST_F(InterpreterTest, DeepNestingEndsWithItsOwnError) {
  // Builds depth copies of open, then inner, then depth copies of close.
  const auto nested = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // 300 parentheses fit. 5000 levels of parentheses, blocks, IFs, calls or signs each end with the
  // nesting error.
  EXPECT_EQ(Run("var i: integer; begin i := " + nested(300, "(", "1", ")") + "; Print(IntToStr(i)) end"), "1");
  EXPECT_EQ(Run("var i: integer; begin i := " + nested(5000, "(", "1", ")") + " end"), "!入れ子が深すぎます");
  EXPECT_EQ(Run(nested(5000, "begin ", "Print('x')", " end")), "!入れ子が深すぎます");
  EXPECT_EQ(Run(nested(5000, "if 1 then ", "Print('x')", "")), "!入れ子が深すぎます");
  EXPECT_EQ(Run("Print(" + nested(5000, "Trim(", "'x'", ")") + ")"), "!入れ子が深すぎます");
  EXPECT_EQ(Run("var i: integer; begin i := " + nested(5000, "-", "1", "") + " end"), "!入れ子が深すぎます");
}

TEST_F(InterpreterTest, LongScripts) {
  // 20000 statements, and a sum of 20001 ones, both run to completion.
  std::string script = "var x: integer; begin\n";
  for (int i = 0; i < 20000; ++i) script += "x := x + 1;\n";
  script += "Print(IntToStr(x)) end";
  EXPECT_EQ(Run(script), "20000");
  std::string sum = "1";
  for (int i = 0; i < 20000; ++i) sum += " + 1";
  EXPECT_EQ(Run("var x: integer; begin x := " + sum + "; Print(IntToStr(x)) end"), "20001");
}

// A literal left open runs to the end of the text; the texts built from it are
// tokenized again, so its blanks follow the text around it.
TEST_F(InterpreterTest, UnterminatedLiteral) {
  EXPECT_EQ(Run("Print('abc"), "'abc !文法エラーです[]");
  EXPECT_EQ(Run("var s: string; begin s := 'x\nPrint(s) end"), "!endがありません[Block]");
}

TEST(DefaultHost, BehavesAsAHostThatHandlesNothing) {
  // Without a host, Value gives 0, Text gives "" and InputBox returns its default. i is then 1 and
  // s is 'd', so the division by zero is skipped and nothing throws.
  TPoorPascal interpreter;
  interpreter.SetDeclarePrototype({"function Value:Integer;", "function Text:String;"});
  interpreter.SetSource({"var i: integer; s: string;", "begin", "i := Value + 1; s := Text + InputBox('c', 'p', 'd');",
                         "if (i <> 1) or (s <> 'd') then i := 1 div 0", "end"});
  EXPECT_NO_THROW(interpreter.Run());
}

} // namespace
} // namespace zt::script::test
