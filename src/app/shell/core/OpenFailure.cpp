/*
 * Turns the opener's exit code into a user message and joins it with the target that failed.
 */
#include "app/shell/core/OpenFailure.h"

namespace zt {

std::string OpenerFailureReason(int exitCode) {
  switch (exitCode) {
    case 1: return "開くためのプログラムへの指定が正しくありません。";
    case 2: return "ファイルまたはフォルダが存在しません。";
    case 3: return "開くために必要なプログラムが見つかりません。";
    case 4: return "開くためのプログラム（ブラウザなど）が起動できないか、途中で終了しました。";
    // Any other code is quoted as a number; an opener that did not exit normally arrives here as
    // -1.
    default: return "開くためのプログラムが終了コード " + std::to_string(exitCode) + " で終わりました。";
  }
}

std::string OpenFailureMessage(const std::string& target, const std::string& reason) {
  return "開けませんでした: " + target + "\r\n" + reason;
}

} // namespace zt
