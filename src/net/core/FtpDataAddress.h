#pragma once
// The data-channel addresses of FTP: the replies to PASV and EPSV, and the
// arguments of PORT and EPRT.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

struct FtpHostPort {
  std::string host; // dotted IPv4 address
  std::uint16_t port = 0;
};

// "227 Entering Passive Mode (h1,h2,h3,h4,p1,p2)": the six numbers wherever
// they stand after the code, with or without brackets.
std::optional<FtpHostPort> ParsePasvReply(std::string_view reply);
// "229 Entering Extended Passive Mode (|||port|)", any delimiter character.
std::optional<std::uint16_t> ParseEpsvReply(std::string_view reply);

// "h1,h2,h3,h4,p1,p2" for PORT; nullopt when `ipv4` is no dotted address.
std::optional<std::string> PortArgument(std::string_view ipv4, std::uint16_t port);
// "|1|address|port|" or "|2|address|port|" for EPRT.
std::string EprtArgument(std::string_view address, bool ipv6, std::uint16_t port);

// A server text without any scheme: everything up to and including the first
// "://" is removed ("ftp://example.org" connects to "example.org").
std::string StripScheme(std::string_view address);

} // namespace zt
