#include "mainwindow/application.h"
#include "mainwindow/form1.h"

#include "controls/fontwarmup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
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

// The butterfly in its two forms, 16 and 32 pixels square, drawn once from the SVG. An icon made
// straight from the SVG has no sizes of its own, so the platform plugin draws it again at 16, 32, 64
// and 128 pixels each time it is given to a window: an eighth of the start-up's work.
QIcon butterflyIcon() {
    QSvgRenderer picture(QStringLiteral(":/assets/butterfly.svg"));
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap form(size, size);
        form.fill(Qt::transparent);
        QPainter painter(&form);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(form);
    }
    return icon;
}

} // namespace

QString applicationName() {
    return QStringLiteral("Direnç Renk Kodu");
}

void setUpApplication(QApplication& application) {
    // The toolkit's name of the application is the class half of the windows' WM_CLASS, an ASCII
    // property: Latin letters only. No display name is set, since the toolkit would append it to
    // every window's title.
    application.setApplicationName(QStringLiteral("Direnc"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DIRENC_APP_ID));
    application.setWindowIcon(butterflyIcon());
    loadTurkishStandardTexts(application);
}

int runProgram(int argc, char* argv[], void (*beforeShow)(QWidget& window)) {
    controls::FontWarmUp fonts;
    QApplication application(argc, argv);
    setUpApplication(application);
    fonts.applicationExists();
    Form1 form;
    fonts.finish();
    if (beforeShow != nullptr)
        beforeShow(form);
    form.showCentred();
    return QApplication::exec();
}

} // namespace mainwindow
