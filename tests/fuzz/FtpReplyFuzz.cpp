// The FTP reply parser, fed in blocks as a socket may split the bytes.

#include "FuzzBlocks.h"
#include "FuzzBytes.h"

#include "net/core/FtpReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::FtpReplyReader reader;
  for (const std::string_view block : zt::fuzz::SocketBlocks(zt::fuzz::BytesOf(data, size))) {
    reader.Feed(block);
    while (const auto reply = reader.Next()) {
      reply->Text();
      reply->Kind();
    }
  }
  return 0;
}
