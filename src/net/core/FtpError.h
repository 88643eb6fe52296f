#pragma once
// A failed FTP operation, carrying the text the user is shown.

#include <stdexcept>
#include <string>
#include <utility>

namespace zt {

inline constexpr const char* kFtpNotInitialised = "WinInetが初期化されていません。";
inline constexpr const char* kFtpNotConnected = "接続されていません。";
inline constexpr const char* kFtpCannotConnect = "指定されたホストに接続できませんでした。";
inline constexpr const char* kFtpCannotSetDirectory = "カレントディレクトリを設定できません";
inline constexpr const char* kFtpCannotGetDirectory = "カレントディレクトリを取得できません";
inline constexpr const char* kFtpCannotList = "ファイルを検索できません。またはファイルが見つかりませんでした。";
inline constexpr const char* kFtpCannotMakeDirectory = "ディレクトリを作成できません。";
inline constexpr const char* kFtpCannotDelete = "ファイルを削除できません。";
inline constexpr const char* kFtpCannotAccess = "ファイルにアクセスできません。";
inline constexpr const char* kFtpUploadFailed = "アップロード中にエラーが発生しました。";
inline constexpr const char* kFtpDownloadFailed = "ダウンロード中にエラーが発生しました。";
// Asked for while another operation waits for the server.
inline constexpr const char* kFtpBusy = "他のFTPの操作を実行している途中です。終わってから、もう一度実行してください。";

// what() is the user's text alone; `detail` says what the server or the
// socket answered, for the line shown under it.
class FtpError : public std::runtime_error {
 public:
  explicit FtpError(const char* text, std::string detail = {}) : std::runtime_error(text), detail_(std::move(detail)) {}
  const std::string& detail() const { return detail_; }
  // The text, and the detail on a line of its own when there is one.
  std::string FullText() const { return detail_.empty() ? what() : std::string(what()) + "\n" + detail_; }

 private:
  std::string detail_;
};

} // namespace zt
