#pragma once
// The request the HTTP client writes once the connection is up.

#include "net/core/UrlParts.h"

#include <string>

namespace zt {

// Six lines, each ending in CR LF, the last one empty: an HTTP/1.0 GET with
// the program's accept list, language and agent, and no body.
std::string HttpRequestText(const UrlParts& url);

} // namespace zt
