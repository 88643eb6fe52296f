/*
 * Turns system error numbers into the Japanese text the user sees, and builds the FileError of a
 * failed file operation from the action, the path and that text in parentheses.
 */
#include "formats/SystemErrorText.h"

#include <cerrno>

namespace zt {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return "ファイルまたはフォルダが存在しません";
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case EISDIR: return "フォルダです";
    case ENOTDIR: return "途中の名前がフォルダではありません";
    case EEXIST: return "同じ名前のものが既にあります";
    case ENAMETOOLONG: return "名前が長すぎます";
    case ELOOP: return "シンボリックリンクが循環しています";
    case ENOSPC: return "ディスクの空きが足りません";
    case EDQUOT: return "ディスクの使用量の上限を超えます";
    case EFBIG: return "ファイルが大きすぎます";
    case EROFS: return "読み取り専用の場所です";
    case EBUSY:
    case ETXTBSY: return "使用中です";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EIO: return "入出力エラーが発生しました";
    // Any errno without a case of its own is still named, as this prefix and its number, so the
    // text in parentheses is never empty.
    default: return "システムエラー " + std::to_string(error);
  }
}

FileError FileOperationError(const char* what, const std::string& path, int error) {
  return FileError(std::string(what) + " " + path + " (" + SystemErrorText(error) + ")");
}

} // namespace zt
