// zarnotool-cli script PPA [FILE] [options]: runs a map script (Shift-JIS text,
// as the console saves it) against a document and writes the result.

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"
#include "document/Cp932Codec.h"
#include "editor/core/DocumentEditor.h"
#include "formats/DocumentFile.h"
#include "formats/FileError.h"
#include "tools/console/core/BatchScriptHost.h"
#include "tools/script/ScriptError.h"

#include <iostream>

namespace zt::cli {
namespace {

// The script's file error becomes a CliFailure, so main prints only its message and exits with 1.
std::vector<std::string> ReadScript(const std::string& path) {
  try {
    return ReadDocumentLines(path);
  } catch (const FileError& e) {
    throw CliFailure(e.what());
  }
}

// The editor's new document of four stages, without a pattern picture.
void MakeNewFourStageDocument(StageDocument& doc) {
  // Grids are cleared before the defaults are applied. Only after that are the current stage, the
  // four-stage type and stage 0's background set.
  doc.ClearGrids();
  doc.ApplyDefaults();
  doc.currentStage = 0;
  doc.stageType = StageType::FourStage;
  doc.SetStageBackground(0, {0, 255, 255});
}

// The --define names arrive in UTF-8 from the command line. Each is converted with Sjis so that it
// is in the same code as the script's Shift-JIS text.
std::vector<std::string> ShiftJisLines(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8Lines) lines.push_back(Sjis(line));
  return lines;
}

} // namespace

int RunScript(const std::vector<std::string>& words) {
  const CliArguments args(words, {"out", "define", "password", "encrypt"}, {"allow-exec"});
  args.ExpectPositional(1, 2);
  WriteSettings settings;
  settings.encryptPassword = args.Value("encrypt");
  // The output and encryption settings are checked before the script is read or run, so a bad
  // --out fails before any work is done.
  if (const auto out = args.Value("out")) CheckOutput(*out, settings);
  const std::vector<std::string> source = ReadScript(args.positional()[0]);
  CliDocument file({args.Value("password"), "", ""});
  if (args.positional().size() == 2) file.Open(args.positional()[1]);
  else MakeNewFourStageDocument(file.doc);

  DocumentEditor editor(file.doc);
  console::BatchScriptHost host(editor, std::cout, args.Has("allow-exec"));
  host.interpreter().SetDefine(ShiftJisLines(args.Values("define")));
  try {
    host.Run(source);
  } catch (const script::ScriptError& e) {
    // The script's error text is Shift-JIS; it is converted to UTF-8 for the terminal.
    throw CliFailure(Utf8FromShiftJis(e.what()));
  }

  // Without --out the script still runs and prints, but the changed document is not written
  // anywhere.
  if (const auto out = args.Value("out")) file.Save(*out, settings);
  return 0;
}

} // namespace zt::cli
