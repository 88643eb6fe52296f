// zarnotool-cli: the editor's document core for batch work.

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// name is matched against the first argument. usage is printed by help and after a UsageError. run
// receives only the words after the command name and returns the exit code.
struct Command {
  const char* name;
  const char* usage;
  int (*run)(const std::vector<std::string>&);
};

// Help lists the commands in this table's order. Without ZT_CLI_RENDER there is no render entry,
// and "render" is reported as an unknown command.
constexpr Command kCommands[] = {
    {"dump", "dump FILE [--password PW]\n      print the document as JSON", zt::cli::RunDump},
    {"convert",
     "convert IN OUT [--comment] [--map-print] [--copyright] [--player] [--header FILE] [--footer FILE]\n"
     "              [--password PW] [--encrypt PW]\n"
     "      read IN and write OUT: a .zpp name gives a project file, any other a game page (with --player,\n"
     "      one that plays in any browser with the built-in player's script beside it)",
     zt::cli::RunConvert},
    {"sjis", "sjis FILE [--detect]\n      print the file converted to Shift-JIS, or its character code number",
     zt::cli::RunSjis},
    {"script",
     "script PPA [FILE] [--out OUT] [--define NAME]... [--allow-exec] [--password PW] [--encrypt PW]\n"
     "      run the map script PPA on FILE (or on a new four-stage document) and write the result to OUT;\n"
     "      programs are started only with --allow-exec",
     zt::cli::RunScript},
    {"replace",
     "replace FILE --from CHAR --to CHAR [--stage N] --out OUT [--password PW] [--encrypt PW]\n"
     "      put the tile CHAR of --to into every cell holding the tile of --from (map characters, . for an\n"
     "      empty cell), on stage N or on every stage; prints the cells changed per stage and writes OUT",
     zt::cli::RunReplace},
    {"fetch",
     "fetch URL [--out FILE] [--connect-timeout S] [--read-timeout S]\n"
     "      fetch URL (http:// or https://): its text in Shift-JIS with CR LF line ends on standard output,\n"
     "      or with --out its bytes into FILE, replaced only by a complete 2xx response; time-outs default to 120 s",
     zt::cli::RunFetch},
    {"import",
     "import URL [--html-dir DIR] [--out FILE]\n"
     "      read a game page from the web as the editor's net import does (20 s time-outs), fetching its missing\n"
     "      pictures into DIR when given; print it as dump does, or write OUT as convert does",
     zt::cli::RunImport},
    {"upload",
     "upload FILE --server ADDRESS --name REMOTE_PAGE_NAME [--port N] [--user NAME] [--password-env VAR]\n"
     "              [--active] [--tls] [--dir REMOTE_DIR] [--html-dir DIR] [--archive] [--password PW]\n"
     "              [--comment] [--map-print] [--copyright] [--player] [--header FILE] [--footer FILE]\n"
     "      upload FILE's page as REMOTE_PAGE_NAME and its pictures from DIR (default: html/ beside this\n"
     "      program; --archive adds zc_c.zip, --player the built-in player's script and its files) by FTP,\n"
     "      explicit TLS with --tls; the FTP password is read from\n"
     "      the environment variable VAR; prints each status text, then the remote listing",
     zt::cli::RunUpload},
    {"play",
     "play FILE [--stage N] [--from X,Y] [--inputs LOG] [--frames N] [--trace] [--password PW]\n"
     "      play stage N (default: the first the game plays) with the built-in player, the hero at column X,\n"
     "      row Y instead of A; LOG holds lines \"COUNT KEYS\" (KEYS: - or letters of L R U D J F); play ends at\n"
     "      the stage's outcome, at the log's end, or after N frames (N frames with no key when no log is given,\n"
     "      10000 by default); prints one JSON object, after a line per frame with --trace",
     zt::cli::RunPlay},
    {"check",
     "check FILE [--stage N] [--seconds S] [--json] [--from X,Y] [--password PW]\n"
     "      tell for each stage the game plays (or stage N) whether it can be cleared: clearable with a route,\n"
     "      impossible with the reason, or unknown when S seconds (default 10) run out",
     zt::cli::RunCheck},
#ifdef ZT_CLI_RENDER
    {"render",
     "render FILE [--stage N] --out PNG [--pattern PATH] [--mini] [--marks] [--chars] [--password PW]\n"
     "      draw stage N (1 to 4, default 1) as the map view draws it, 180 x 30 cells, into a PNG picture",
     zt::cli::RunRender},
#endif
};

// The output is a general header, then every command's usage indented by two spaces, then the
// meaning of the exit codes that main returns.
void PrintUsage(std::ostream& out) {
  out << "usage: zarnotool-cli COMMAND ...\n\n"
         "Files are read by extension: .zpp/.ZPP project, .cmd stage file, anything else a game page.\n\n";
  for (const Command& command : kCommands) out << "  " << command.usage << "\n";
  out << "\nExit codes: 0 success, 1 the read or write failed, 2 bad usage.\n";
}

} // namespace

int main(int argc, char** argv) {
  // With no command at all, the usage goes to standard error and the exit code is 2, as for any
  // other bad usage.
  if (argc < 2) {
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  // Asking for help is a success, so the usage goes to standard output with exit code 0.
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(std::cout);
    return 0;
  }
  // The program name and the command name are dropped. For "zarnotool-cli dump a.htm --password
  // x", words is {"a.htm", "--password", "x"}.
  const std::vector<std::string> words(argv + 2, argv + argc);
  // The first table entry whose name matches runs, and its return value becomes the exit code.
  // Every exception it throws is turned into a message and a code here.
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    try {
      return command.run(words);
    } catch (const zt::cli::UsageError& e) {
      std::cerr << "zarnotool-cli " << name << ": " << e.what() << "\nusage: zarnotool-cli " << command.usage << "\n";
      return 2;
    } catch (const zt::cli::CliFailure& e) {
      // A read or write failure prints its message alone and exits with 1.
      std::cerr << e.what() << "\n";
      return 1;
    } catch (const std::exception& e) {
      // Anything else still ends with a message, after the working folder
      // has been removed on the way out.
      std::cerr << "zarnotool-cli " << name << ": " << e.what() << "\n";
      return 1;
    }
  }
  // No entry matched the name: the full usage follows the message, and the exit code is 2.
  std::cerr << "zarnotool-cli: unknown command " << name << "\n";
  PrintUsage(std::cerr);
  return 2;
}
