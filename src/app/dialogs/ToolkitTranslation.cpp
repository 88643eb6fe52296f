/*
 * Installs Qt's Japanese translation. If loading or installing fails, the translator is deleted
 * and nullptr is returned.
 */
#include "app/dialogs/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zt {

QTranslator* InstallToolkitTranslation(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

} // namespace zt
