// The HTTP response handling: the received blocks as a socket may split
// them, then the checks that decide whether the body is kept as a file.

#include "FuzzBlocks.h"
#include "FuzzBytes.h"

#include "net/core/HttpDownloadCheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::HttpResponseBuffer response;
  std::size_t received = 0;
  for (const std::string_view block : zt::fuzz::SocketBlocks(zt::fuzz::BytesOf(data, size))) {
    response.AppendBlock(block);
    received += block.size();
  }
  // Nothing received is lost: the header and the body hold every byte.
  if (response.header().size() + response.body().size() != received) std::abort();
  zt::HttpStatusCode(response.body());
  zt::HttpContentLength(response.header());
  zt::DownloadFault(response);
  return 0;
}
