/*
 * Registers the program with a freedesktop desktop for the current user. It writes a
 * shared-mime-info package for *.zpp files and an application launcher under the XDG data home,
 * then refreshes the MIME and desktop databases through the runner. It can also place a launcher
 * on the user's desktop. Each file is rewritten only when its content differs, and the database
 * tools run only after something was written. RunInstalledTool runs such a tool when it is found
 * on the PATH.
 */
#include "app/dialogs/DesktopIntegration.h"

#include "app/dialogs/XdgFolders.h"
#include "document/ProductInfo.h"
#include "formats/FileError.h"
#include "formats/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zt {
namespace {

constexpr const char* kOpenAction = "openbyzarnotoolpp";

// One argument of an Exec line: quoted, with the characters that are special
// inside quotes escaped, "%" doubled, and backslashes escaped once more for
// the desktop file's own string rules.
QString ExecArgument(const QString& argument) {
  QString quoted;
  for (const QChar c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted.replace('%', "%%");
  // Example: a\b% becomes "a\\\\b%%". The quote-level escape doubles the backslash, and the
  // desktop-file level doubles both of those.
  quoted.replace('\\', "\\\\");
  return '"' + quoted + '"';
}

// Files of the desktop's own formats end their lines with LF: their readers
// would take a CR as part of the value.
bool WriteIfDifferent(const QString& path, const QString& text) {
  const QByteArray wanted = text.toUtf8();
  QFile existing(path);
  // Unchanged content returns false without writing, which keeps the database tools from running.
  // A missing or unreadable file falls through to the write.
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == wanted) return false;
  // A FileError from the write is caught by CreateDesktopShortcut but propagates out of
  // AssociateProjectFiles.
  WriteFileAtomically(path.toStdString(),
                      std::string_view(wanted.constData(), static_cast<std::size_t>(wanted.size())));
  return true;
}

QString MimeText() {
  return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                 "  <mime-type type=\"%1\">\n"
                 "    <comment>Zarno Tool++ データファイル</comment>\n"
                 "    <glob pattern=\"*.zpp\"/>\n"
                 "  </mime-type>\n"
                 "</mime-info>\n")
      .arg(DesktopIntegration::kMimeType);
}

} // namespace

DesktopIntegration::Locations DesktopIntegration::ForThisUser() {
  // The empty desktop folder makes DesktopFolder fall back to UserDesktopFolder(); the launchers
  // run this executable.
  return {XdgDataHome(), QString(), QCoreApplication::applicationFilePath()};
}

void DesktopIntegration::RunInstalledTool(const QString& program, const QStringList& arguments) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return;
  QProcess process;
  process.start(path, arguments);
  // Waits at most ten seconds; the exit code and output are not looked at.
  process.waitForFinished(10000);
}

DesktopIntegration::DesktopIntegration(Locations locations, ToolRunner runner)
    : locations_(std::move(locations)), runner_(std::move(runner)) {}

QString DesktopIntegration::MimeFilePath() const {
  return locations_.dataHome + "/mime/packages/zarnotool-project.xml";
}

QString DesktopIntegration::DesktopEntryPath() const {
  return locations_.dataHome + "/applications/zarnotoolpp.desktop";
}

QString DesktopIntegration::LauncherText(bool withFileTypes) const {
  // %f lets the desktop pass one opened file; the desktop shortcut gets no file argument.
  const QString exec = ExecArgument(locations_.executable) + (withFileTypes ? " %f" : "");
  QString text = QString("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=%1\n"
                         "Comment[ja]=Zarnoを作成するツールです。\n"
                         "Exec=%2\n"
                         "Terminal=false\n")
                     .arg(kProductName, exec);
  // The desktop shortcut ends here; the associated launcher adds the MIME type, a category and an
  // open action running the same command.
  if (!withFileTypes) return text;
  text += QString("MimeType=%1;\n"
                  "Categories=Development;\n"
                  "Actions=%2;\n"
                  "\n"
                  "[Desktop Action %2]\n"
                  "Name=Zarno Tool++で開く\n"
                  "Exec=%3\n")
              .arg(kMimeType, kOpenAction, exec);
  return text;
}

bool DesktopIntegration::AssociateProjectFiles() const {
  // Creates the mime/packages and applications folders first, so the writes do not fail on an
  // account that lacks them.
  for (const QString& path : {MimeFilePath(), DesktopEntryPath()}) QDir().mkpath(QFileInfo(path).absolutePath());
  bool written = WriteIfDifferent(MimeFilePath(), MimeText());
  // The write comes first in the ||, so it is never skipped when the MIME file already changed.
  written = WriteIfDifferent(DesktopEntryPath(), LauncherText(true)) || written;
  if (written) {
    // Refreshes the caches so the new file type and launcher are picked up.
    runner_("update-mime-database", {locations_.dataHome + "/mime"});
    runner_("update-desktop-database", {locations_.dataHome + "/applications"});
  }
  return written;
}

QString DesktopIntegration::DesktopFolder() const {
  return locations_.desktopFolder.isEmpty() ? UserDesktopFolder() : locations_.desktopFolder;
}

QString DesktopIntegration::ShortcutPath() const { return DesktopFolder() + "/" + kShortcutName; }

bool DesktopIntegration::CreateDesktopShortcut() const {
  // The desktop folder is not created: a launcher in a folder the desktop
  // does not show would be reported as made although nobody sees it.
  const QString path = ShortcutPath();
  try {
    WriteIfDifferent(path, LauncherText(false));
  } catch (const FileError&) {
    return false;
  }
  // Adds execute bits for everyone so the desktop treats the launcher as runnable; this happens
  // even when the file was unchanged.
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup |
                                  QFile::ExeOther);
  // Success means the file now exists; the result of setting the permissions is not checked.
  return QFileInfo::exists(path);
}

} // namespace zt
