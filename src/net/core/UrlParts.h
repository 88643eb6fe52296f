#pragma once
// A web address split into what the HTTP client connects to and asks for.

#include <string>
#include <string_view>

namespace zt {

struct UrlParts {
  std::string host; // name or address to connect to
  int port = 80;
  std::string hostHeader; // the value of the "Host: " line: the host without the port
  std::string path;       // the request target after "GET ", query and fragment included
  bool tls = false;       // "https://": the same request over TLS
};

// Only a lower-case "http://" (or "https://", TLS on port 443 unless a port
// is given) at the very start is taken as a scheme; anything else is the host
// part and path as they stand, so "HTTP://x/" connects to the host "HTTP".
// A port text that is not an integer gives the scheme's default port.
UrlParts SplitUrl(std::string_view url);

} // namespace zt
