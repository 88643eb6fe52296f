/*
 * Finds where the program keeps its state: the ZARNOTOOL_HOME folder when that variable is set and
 * non-empty, otherwise the executable's folder.
 */
#include "app/window/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdlib>

namespace zt {
namespace {

std::string Home() {
  const char* home = std::getenv("ZARNOTOOL_HOME");
  // An empty variable counts as unset.
  if (!home || !*home) return {};
  std::string folder = home;
  if (folder.back() != '/') folder += '/';
  return folder;
}

} // namespace

std::string ProgramFolder() {
  const std::string home = Home();
  if (!home.empty()) return home;
  return QCoreApplication::applicationDirPath().toStdString() + "/";
}

std::string ConfigurationPath() {
  const std::string home = Home();
  if (!home.empty()) return home + "zarnotool.ini";
  const QFileInfo executable(QCoreApplication::applicationFilePath());
  // completeBaseName drops only the last suffix: an executable zarnotool.exe gives zarnotool.ini
  // beside it.
  return (executable.path() + "/" + executable.completeBaseName() + ".ini").toStdString();
}

} // namespace zt
