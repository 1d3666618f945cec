#include "mainwindow/application.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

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

// Waits for the window's first paint; the exit is queued so that the paint, with every child of the
// window, is finished and on the screen first.
class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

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

void exitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariable("DIRENC_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1"))
        window.installEventFilter(new ExitAfterFirstPaint(&window));
}

} // namespace mainwindow
