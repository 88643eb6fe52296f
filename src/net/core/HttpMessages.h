#pragma once
// The texts the HTTP client shows when a fetch fails (UTF-8).

#include <string>

namespace zt {

// Where in a fetch a socket error happened.
enum class SocketPhase { General, Sending, Receiving, Connecting, Disconnecting, Accepting, Lookup };

// "エラーコード : " + code + CR LF + the text of the phase.
std::string SocketErrorMessage(int code, SocketPhase phase);

// The message of a time-out in fetch state 1 (looking up), 2 (connecting),
// 3 (request sent) or 4 (receiving).
std::string TimeoutMessage(int state);

// The server's certificate could not be trusted; `detail` says why.
std::string CertificateErrorMessage(int code, const std::string& detail);

// A fetch asked for while another one waits.
inline constexpr const char* kFetchBusyMessage =
    "他のデータを読み込んでいる途中です。読み込みが終わってから、もう一度実行してください。";

} // namespace zt
