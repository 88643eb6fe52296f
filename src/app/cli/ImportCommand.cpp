// zarnotool-cli import URL [--html-dir DIR] [--out FILE]: the editor's net
// import, printed as "dump" prints a file or written as "convert" writes one.

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"
#include "app/cli/CliEventLoop.h"
#include "net/HttpClient.h"
#include "net/core/NetImport.h"

#include <iostream>

namespace zt::cli {

int RunImport(const std::vector<std::string>& words) {
  const CliArguments args(words, {"html-dir", "out"}, {});
  args.ExpectPositional(1, 1);
  const auto out = args.Value("out");
  if (out) CheckOutput(*out, {});
  CliEventLoop loop;
  HttpClient client;
  CliDocument file({});
  FileContext context{file.context().dialogs, file.context().settings};
  // Missing pictures are fetched only into a folder the caller named.
  const auto htmlDir = args.Value("html-dir");
  if (htmlDir) context.settings.htmlDir = htmlDir->ends_with('/') ? *htmlDir : *htmlDir + "/";

  const NetImportOutcome outcome =
      ImportPageFromUrl(file.doc, args.positional()[0], context, client, {htmlDir.has_value()});
  if (outcome.fetchError) throw CliFailure(*outcome.fetchError);
  for (const std::string& notice : file.dialogs().notices()) std::cerr << notice << "\n";
  if (outcome.read != ReadOutcome::Completed) throw CliFailure("the read stopped");
  if (out) file.Save(*out, {});
  else PrintDocumentJson(file.doc, file.dialogs().log());
  return 0;
}

} // namespace zt::cli
