/*
 * Runs small scripts and checks what the built-in routines print: text and number routines,
 * argument parsing, platform routines that reach the host, the ProcessMessages hook, IsDefine, and
 * declared built-ins that have no behaviour. Each ScriptCase table pairs a script with its
 * expected output. RunScript joins Print output with "|" and appends "!" and the message of any
 * error. The platform tests build their own host and interpreter, so they can set the host's
 * answers and read its event log afterwards.
 */
#include "ScriptCase.h"

#include "document/Cp932Codec.h"
#include "tools/script/MessageBoxCodes.h"

namespace zt::script::test {
namespace {

TEST(BuiltinRoutine, TextRoutines) {
  // Copy counts from 1, and a start of 0 acts as 1. A start past the end, or a negative count,
  // gives ""; a count past the end is clipped. Delete leaves the text unchanged for a start of 0
  // or one past the end. Insert appends when the position is past the end and prepends at 0. In
  // the nested case, Length(Copy('xy', 1, 1)) is 1, so the outer call is Copy('abcdef', 2, 1),
  // which gives "b". Length counts Shift_JIS bytes, so '日本' gives 4. CompareStr returns only -1, 0
  // or 1.
  const ScriptCase cases[] = {
      {"Print(Copy('abcdef', 3, 2))", "cd"},
      {"Print(Copy('abc', 5, 1))", ""},
      {"Print(Copy('abc', 0, 2))", "ab"},
      {"Print(Copy('abc', 2, 100))", "bc"},
      {"Print(Copy('abc', 1, -1))", ""},
      // A nested call of the same routine leaves the outer arguments alone.
      {"Print(Copy('abcdef', 2, Length(Copy('xy', 1, 1))))", "b"},
      {"Print(Delete('abcdef', 2, 3))", "aef"},
      {"Print(Delete('abc', 0, 1))", "abc"},
      {"Print(Delete('abc', 2, 99))", "a"},
      {"Print(Delete('abc', 4, 1))", "abc"},
      {"Print(Insert('XY', 'abc', 2))", "aXYbc"},
      {"Print(Insert('X', 'abc', 10))", "abcX"},
      {"Print(Insert('X', 'abc', 0))", "Xabc"},
      {"Print(IntToStr(-42))", "-42"},
      {"Print(IntToStr(2.9))", "2"},
      {"Print(LowerCase('AbC'))", "abc"},
      {"Print(UpperCase('aBc'))", "ABC"},
      // The second byte of "ア" is the code of "A": it stays.
      {"Print(LowerCase('アA'))", "アa"},
      {"Print('[' + Trim('  a b  ') + ']')", "[a b]"},
      {"Print('[' + TrimLeft(' a ') + ']')", "[a ]"},
      {"Print('[' + TrimRight(' a ') + ']')", "[ a]"},
      {"Print('[' + Trim(#9'x'#10) + ']')", "[x]"},
      {"Print(IntToStr(Length('abc')))", "3"},
      {"Print(IntToStr(Length('日本')))", "4"},
      {"Print(IntToStr(Length('')))", "0"},
      {"Print(IntToStr(Pos('c', 'abc')))", "3"},
      {"Print(IntToStr(Pos('x', 'abc')))", "0"},
      {"Print(IntToStr(Pos('', 'abc')))", "0"},
      {"Print(IntToStr(CompareStr('a', 'b')))", "-1"},
      {"Print(IntToStr(CompareStr('b', 'a')))", "1"},
      {"Print(IntToStr(CompareStr('a', 'a')))", "0"},
  };
  ExpectRuns(cases);
}

TEST(BuiltinRoutine, NumberRoutines) {
  // StrToInt reads $ hex and gives 0 for empty or unreadable text. Trunc cuts toward zero, and
  // Round sends ties to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values
  // outside the 64-bit range raise the conversion error, with the value in E notation. StrToFloat
  // skips surrounding blanks and gives 0 for text or overflow. FloatToStr keeps 15 significant
  // digits (1/3 gives 0.333333333333333). It switches to E notation from 1e15 upward and below
  // 0.0001.
  const ScriptCase cases[] = {
      {"Print(IntToStr(StrToInt('12')))", "12"},
      {"Print(IntToStr(StrToInt('abc')))", "0"},
      {"Print(IntToStr(StrToInt('$ff')))", "255"},
      {"Print(IntToStr(StrToInt('-5')))", "-5"},
      {"Print(IntToStr(StrToInt('')))", "0"},
      {"Print(IntToStr(Trunc(2.7)))", "2"},
      {"Print(IntToStr(Trunc(-2.7)))", "-2"},
      {"Print(IntToStr(Round(2.5)))", "2"},
      {"Print(IntToStr(Round(3.5)))", "4"},
      {"Print(IntToStr(Round(-2.5)))", "-2"},
      {"Print(IntToStr(Round(2.6)))", "3"},
      {"Print(IntToStr(Trunc(1e19)))", "!実数を整数に変換できません[1E19]"},
      {"Print(IntToStr(Round(-1e300)))", "!実数を整数に変換できません[-1E300]"},
      {"Print(FloatToStr(Frac(2.75)))", "0.75"},
      {"Print(FloatToStr(Frac(-2.75)))", "-0.75"},
      {"Print(FloatToStr(Int(-2.75)))", "-2"},
      {"Print(FloatToStr(StrToFloat('2.5')))", "2.5"},
      {"Print(FloatToStr(StrToFloat(' -1e3 ')))", "-1000"},
      {"Print(FloatToStr(StrToFloat('x')))", "0"},
      {"Print(FloatToStr(StrToFloat('1e999')))", "0"},
      {"Print(FloatToStr(0.1 + 0.2))", "0.3"},
      {"Print(FloatToStr(1 / 3))", "0.333333333333333"},
      {"Print(FloatToStr(100))", "100"},
      {"Print(FloatToStr(123456789012345))", "123456789012345"},
      {"Print(FloatToStr(1e15))", "1E15"},
      {"Print(FloatToStr(0.0001))", "0.0001"},
      {"Print(FloatToStr(0.00001))", "1E-5"},
      {"Print(FloatToStr(-2.5e-10))", "-2.5E-10"},
      {"Print(FloatToStr(0))", "0"},
  };
  ExpectRuns(cases);
}

TEST(BuiltinRoutine, Arguments) {
  // With too few arguments, the error names the empty token where the missing one was expected.
  // With too many, it names the extra ",". Without parentheses, it names the literal. The
  // parameter names S and N reach the host through Echo. In the last case, (1 + 2) makes the count
  // 3, and the comma inside the literal is not an argument separator.
  const ScriptCase cases[] = {
      {"Print(Copy('abc', 1))", "!文法エラーです[]"},
      {"Print(Copy('abc', 1, 2, 3))", "!文法エラーです[,]"},
      {"Print(Copy 'abc')", "!文法エラーです['abc']"},
      {"Print(IntToStr(Length(5)))", "!文法エラーです[5]"},
      // A routine without parameters takes no parentheses; empty ones are left over.
      {"Print(IntToStr(Counter()))", "1"},
      {"Print(Echo('x' + 'y', 2 * 3))", "ECHO:S=xy/N=6"},
      {"Print(Copy('a,b', 1, (1 + 2)))", "a,b"},
  };
  ExpectRuns(cases);
}

TEST(BuiltinRoutine, PlatformRoutinesGoThroughTheHost) {
  // A fresh host keeps the answers and the event log of this test apart from the others.
  ScriptTestHost host;
  TPoorPascal interpreter(host);
  // These prototypes declare Print, Fail, Counter, Half and Echo on indexes 1 to 5 of the test
  // host.
  interpreter.SetDeclarePrototype(ScriptTestHost::Prototypes());

  // With inputBoxAnswer still empty, the host hands back the default text "d".
  EXPECT_EQ(RunScript(interpreter, host, "Print(InputBox('c', 'p', 'd'))"), "d");
  host.inputBoxAnswer = "entered";
  EXPECT_EQ(RunScript(interpreter, host, "Print(InputBox('c', 'p', 'd'))"), "entered");
  // The flags 4 or $20 reach the host as 36, and the IdYes answer prints as 6.
  host.messageBoxAnswer = msgbox::IdYes;
  EXPECT_EQ(RunScript(interpreter, host, "Print(IntToStr(MessageBox('t', 'c', 4 or $20)))"), "6");
  // True reaches the host as "wait" and gets 3; the integer 1 on the next line reaches it as
  // "nowait" and gets -1.
  EXPECT_EQ(RunScript(interpreter, host, "Print(IntToStr(Exec('prog', 'a b', True)))"), "3");
  EXPECT_EQ(RunScript(interpreter, host, "Print(IntToStr(Exec('prog', '', 1)))"), "-1");
  EXPECT_EQ(RunScript(interpreter, host, "Print(IntToStr(Shell('file.htm', '')))"), "42");
  // Only Sleep adds an event here; ProcessMessages is counted by the host but not logged.
  EXPECT_EQ(RunScript(interpreter, host, "Sleep(25); ProcessMessages"), "");
  // The events come in call order, and both InputBox calls appear even though they returned
  // different texts.
  EXPECT_EQ(host.events,
            (std::vector<std::string>{"InputBox:c,p,d", "InputBox:c,p,d", "MessageBox:t,c,36", "Exec:prog,a b,wait",
                                      "Exec:prog,,nowait", "Shell:file.htm,", "Sleep:25"}));
}

TEST(BuiltinRoutine, ProcessMessagesRunsTheHook) {
  ScriptTestHost host;
  TPoorPascal interpreter(host);
  // No prototypes are set, because ProcessMessages is a built-in and needs none.
  RunScript(interpreter, host, "ProcessMessages; ProcessMessages");
  EXPECT_EQ(host.processMessagesCalls, 3); // once for the main block
}

TEST(BuiltinRoutine, IsDefineIgnoresLetterCase) {
  ScriptTestHost host;
  TPoorPascal interpreter(host);
  interpreter.SetDeclarePrototype(ScriptTestHost::Prototypes());
  // One name is ASCII and one is Shift_JIS; IsDefine matches 'debug' against "DEBUG" ignoring
  // letter case.
  interpreter.SetDefine({"DEBUG", Sjis("日本")});
  // IsDefine gives -1 for a defined name and 0 otherwise; the three Print lines join as "-1|-1|0".
  EXPECT_EQ(RunScript(interpreter, host,
                      "Print(IntToStr(IsDefine('debug'))); Print(IntToStr(IsDefine('日本'))); "
                      "Print(IntToStr(IsDefine('release')))"),
            "-1|-1|0");
}

TEST(BuiltinRoutine, BuiltinWithoutItsBehaviour) {
  ScriptTestHost host;
  TPoorPascal interpreter(host);
  interpreter.SetDeclarePrototype(ScriptTestHost::Prototypes());
  // Index $1005 is IntToStr, but not with these parameters.
  interpreter.DeclareRoutine("function Other(S:String):String;Index $1005;", true);
  // No built-in has index $0999, so Nothing has no behaviour behind it.
  interpreter.DeclareRoutine("procedure Nothing;Index $0999;", true);
  // The error names the routine as it was declared; the next case shows the name as the script
  // wrote it, "nothing".
  EXPECT_EQ(RunScript(interpreter, host, "Print(Other('x'))"), "!未宣言の組み込み関数です[Other]");
  EXPECT_EQ(RunScript(interpreter, host, "nothing"), "!未宣言の組み込み手続きです[nothing]");
}

} // namespace
} // namespace zt::script::test
