#include "mainwindow/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

// The application id comes from the build (packaging/CMakeLists.txt), which names the desktop entry,
// the metainfo file and the icons after it.
#ifndef DIRENC_APP_ID
#error "DIRENC_APP_ID is not defined by the build"
#endif

namespace mainwindow {

namespace {

// The toolkit's own texts (message box buttons, the text boxes' context menus) in Turkish, whatever
// the user's locale, since every other text of the program is Turkish. Without the file the toolkit
// keeps its defaults.
void loadTurkishStandardTexts(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString applicationName() {
    return QStringLiteral("Direnç Renk Kodu");
}

void setUpApplication(QApplication& application) {
    application.setApplicationName(applicationName());
    application.setApplicationDisplayName(applicationName());
    QGuiApplication::setDesktopFileName(QStringLiteral(DIRENC_APP_ID));
    application.setWindowIcon(QIcon(QStringLiteral(":/assets/butterfly.svg")));
    loadTurkishStandardTexts(application);
}

} // namespace mainwindow
