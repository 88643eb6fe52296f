/*
 * Composes the user-facing texts of failed HTTP fetches. Socket and certificate errors start with
 * a line carrying the numeric code, ended by CR LF, before the explanation.
 */
#include "net/core/HttpMessages.h"

namespace zt {
namespace {

const char* PhaseText(SocketPhase phase) {
  switch (phase) {
    case SocketPhase::General: return "予期しないエラーメッセージが発生しました。";
    case SocketPhase::Sending: return "サーバーに送信要求しようとしたときエラーが発生しました。";
    case SocketPhase::Receiving: return "サーバーからのデータ転送中にエラーが発生しました。";
    case SocketPhase::Connecting: return "サーバーに接続できませんでした。";
    case SocketPhase::Disconnecting: return "サーバーとの接続を切断中にエラーが発生しました。";
    case SocketPhase::Accepting: return "サーバーに接続を拒否されました。";
    case SocketPhase::Lookup: return "サーバーが見つかりませんでした。";
  }
  return "";
}

std::string CodeLine(int code) { return "エラーコード : " + std::to_string(code) + "\r\n"; }

} // namespace

std::string SocketErrorMessage(int code, SocketPhase phase) { return CodeLine(code) + PhaseText(phase); }

std::string TimeoutMessage(int state) {
  switch (state) {
    case 1: return "時間内にサーバーが見つかりませんでした。";
    case 2: return "時間内にサーバーに接続できませんでした。";
    case 3: return "時間内にサーバーからのデータ転送が開始されませんでした。";
    // Any state other than 1 to 3, including 4 and values out of range, gets the receiving
    // message.
    default: return "時間内にサーバーからデータ転送が行われなくなりました。";
  }
}

std::string CertificateErrorMessage(int code, const std::string& detail) {
  // An empty detail adds nothing, so no trailing line break appears.
  return CodeLine(code) + "サーバーの証明書を確認できませんでした。" + (detail.empty() ? "" : "\r\n" + detail);
}

} // namespace zt
