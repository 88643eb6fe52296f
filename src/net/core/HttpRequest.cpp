/*
 * Builds an HTTP/1.0 GET request for the URL's path and host, ending with the blank line that
 * closes the header.
 */
#include "net/core/HttpRequest.h"

namespace zt {

std::string HttpRequestText(const UrlParts& url) {
  return "GET " + url.path + " HTTP/1.0\r\n" +
         "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
         "Accept-Language: ja\r\n"
         "User-Agent: Zarno Tool++\r\n"
         "Host: " +
         url.hostHeader + "\r\n\r\n";
}

} // namespace zt
