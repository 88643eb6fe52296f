// zarnotool-cli upload FILE --server ADDRESS --name REMOTE_PAGE_NAME [...]:
// the FTP window's upload run without a window. The status texts go to
// standard output one per line, then the remote listing as the window shows it.

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"
#include "app/cli/CliEventLoop.h"
#include "document/IntegerText.h"
#include "net/FtpClient.h"
#include "net/FtpUploadRun.h"
#include "net/core/FtpError.h"
#include "net/core/FtpListingRows.h"
#include "net/core/FtpProgressText.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>

namespace zt::cli {
namespace {

// With no --html-dir the folder is html/ beside the executable. A given folder gets a trailing '/'
// when it lacks one, so "pics" becomes "pics/" and file names can be appended to it directly.
std::string HtmlDirOption(const CliArguments& args) {
  const auto dir = args.Value("html-dir");
  if (!dir) return QCoreApplication::applicationDirPath().toStdString() + "/html/";
  return dir->ends_with('/') ? *dir : *dir + "/";
}

// A missing --port gives 21. Text that does not parse, or a number outside 1 to 65535 (0 or 70000,
// say), is a UsageError, so main exits with 2.
int PortOption(const CliArguments& args) {
  const auto text = args.Value("port");
  if (!text) return 21;
  const auto port = ParseInteger(*text);
  if (!port || *port < 1 || *port > 65535) throw UsageError("--port needs a number from 1 to 65535");
  return *port;
}

// A missing --server throws before any connection setting is made. The address, port, user,
// password, mode and TLS flag are all set before Open, and the time-outs only after it.
void Configure(FtpClient& client, const CliArguments& args) {
  const auto server = args.Value("server");
  if (!server) throw UsageError("--server is required");
  client.address = *server;
  client.port = PortOption(args);
  client.userName = args.Value("user").value_or("");
  // The password is taken from the environment variable that --password-env names, so it never
  // appears among the command's words. Without the option the client's password is not set here.
  if (const auto variable = args.Value("password-env")) {
    const char* password = std::getenv(variable->c_str());
    if (!password) throw CliFailure("the environment variable " + *variable + " is not set");
    client.password = password;
  }
  client.passive = !args.Has("active");
  client.tls = args.Has("tls");
  client.Open();
  client.SetTimeout(FtpTimeout::Connect, 5000);
  client.SetTimeout(FtpTimeout::Receive, 10000);
  // Each progress callback prints one status line, so the upload's texts reach standard output in
  // the order they are reported.
  const auto say = [](const std::string& text) { std::cout << text << "\n"; };
  client.onUpload = [say](FtpProgress&) { say(kFtpUploadStarts); };
  client.onUploading = [say](FtpProgress& p) { say(UploadingText(p.finished, p.fileSize)); };
  client.onUploaded = [say](FtpProgress&) { say(kFtpUploaded); };
}

} // namespace

int RunUpload(const std::vector<std::string>& words) {
  const CliArguments args(
      words, {"server", "port", "user", "password-env", "dir", "name", "html-dir", "password", "header", "footer"},
      {"active", "tls", "archive", "comment", "map-print", "copyright", "player"});
  args.ExpectPositional(1, 1);
  const auto pageName = args.Value("name");
  if (!pageName) throw UsageError("--name is required");
  CliEventLoop loop;
  FtpClient client;
  Configure(client, args);

  CliDocument file({args.Value("password"), args.Value("header").value_or(""), args.Value("footer").value_or("")});
  file.Open(args.positional()[0]);
  FtpUploadRequest request;
  request.page = {args.Has("comment"), args.Has("map-print"), args.Has("copyright"), args.Has("player")};
  // The companion files depend on the player flag, so request.page must be filled in first.
  request.choices = CompanionFiles(file.doc, request.page.player);
  // Only the archive entry's checked flag follows --archive; every other choice keeps what
  // CompanionFiles gave it.
  for (UploadChoice& choice : request.choices)
    if (choice.name == kAppletArchive) choice.checked = args.Has("archive");
  request.htmlDir = HtmlDirOption(args);
  request.workDir = file.context().settings.workDir;
  request.pageName = *pageName;

  FtpListingRows rows;
  try {
    // Connect, change directory, upload, list, then disconnect. The listing comes after the
    // upload, so it shows the remote folder with the new files in it.
    client.SetConnected(true);
    if (const auto dir = args.Value("dir")) client.SetCurrentDirectory(*dir);
    RunFtpUpload(client, file.doc, request);
    // The find callback is installed only after the upload, so rows holds just this final listing.
    client.onFind = [&rows](const FtpEntry& entry, bool&) { rows.Add(entry); };
    client.FindFiles();
    client.SetConnected(false);
  } catch (const FtpError& e) {
    // Status lines already written are flushed before the failure goes to standard error.
    std::cout.flush();
    throw CliFailure(e.FullText());
  }
  std::cout << kFtpUploadRunDone << "\n";
  // One tab-separated line per remote entry: name, size, kind.
  for (const FtpListingRow& row : rows.rows()) std::cout << row.name << "\t" << row.size << "\t" << row.kind << "\n";
  return 0;
}

} // namespace zt::cli
