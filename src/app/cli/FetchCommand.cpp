// zarnotool-cli fetch URL [--out FILE] [--connect-timeout S] [--read-timeout S]:
// one fetch of the editor's HTTP client.

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"
#include "app/cli/CliEventLoop.h"
#include "net/HttpClient.h"

#include <iostream>

namespace zt::cli {

int RunFetch(const std::vector<std::string>& words) {
  const CliArguments args(words, {"out", "connect-timeout", "read-timeout"}, {});
  args.ExpectPositional(1, 1);
  const std::string& url = args.positional()[0];
  // The Qt application object must exist before HttpClient is created and waits on sockets.
  CliEventLoop loop;
  HttpClient client;
  // Each time-out is set only when its option is given; otherwise the client keeps its own values.
  if (const auto seconds = args.Value("connect-timeout"))
    client.SetConnectTimeoutMs(TimeoutMilliseconds("connect-timeout", *seconds));
  if (const auto seconds = args.Value("read-timeout"))
    client.SetReadTimeoutMs(TimeoutMilliseconds("read-timeout", *seconds));

  const auto out = args.Value("out");
  const FetchResult result = out ? client.GetUrlToFile(url, *out) : client.GetUrlText(url);
  // A failed fetch is a CliFailure, exit code 1.
  if (!result.ok) throw CliFailure(result.error);
  // write with an explicit size passes NUL and other binary bytes through unchanged.
  std::cout.write(result.text.data(), static_cast<std::streamsize>(result.text.size()));
  return 0;
}

} // namespace zt::cli
