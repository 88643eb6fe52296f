#pragma once
// The toolkit's own texts in Japanese, like the rest of the interface.

class QCoreApplication;
class QTranslator;

namespace zt {

// Loads Qt's Japanese translation (qtbase_ja.qm from the toolkit's
// translations folder) into the application, so standard buttons, file and
// colour dialogs and the context menus of text fields speak Japanese. The
// program's own texts are unaffected. Returns the installed translator,
// owned by the application, or nullptr when the translation is not
// installed; the toolkit then stays in English.
QTranslator* InstallToolkitTranslation(QCoreApplication& application);

} // namespace zt
