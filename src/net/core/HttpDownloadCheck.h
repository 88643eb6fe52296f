#pragma once
// Whether a finished response is a complete file worth keeping.

#include "net/core/HttpResponseBuffer.h"

#include <optional>
#include <string>
#include <string_view>

namespace zt {

// The status code of the response's first line ("HTTP/1.x 200 OK" -> 200).
std::optional<int> HttpStatusCode(std::string_view response);
// The value of a "Content-Length" field of a header (any case).
std::optional<std::size_t> HttpContentLength(std::string_view header);

// Why the body of a response that the server closed normally must not be
// saved as a file (UTF-8), or nullopt when it is a whole 2xx body: the
// header end must have been seen, the status be 2xx and a given length met.
std::optional<std::string> DownloadFault(const HttpResponseBuffer& response);

} // namespace zt
