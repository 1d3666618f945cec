#include "mainwindow/application.h"

#include "appinfo.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace mainwindow {

namespace {

// The butterfly at the sizes docks and task switchers ask for, 16 to 128 pixels, from the PNGs drawn
// at build time (":/icon/16x16.png" and so on): the icon learns each size from its file's header and
// reads the pixels once. An icon made from the SVG instead has no sizes of its own, and the platform
// plugin would draw it again at several sizes each time it is given to a window.
QIcon butterflyIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/icon"));
    for (const QString& name : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(name));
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
    return QStringLiteral(DIRENC_APP_NAME);
}

void loadTurkishStandardTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void setUpApplication(QApplication& application) {
    application.setApplicationName(applicationName());
    application.setApplicationDisplayName(applicationName());
    QGuiApplication::setDesktopFileName(QStringLiteral(DIRENC_APP_ID));
    application.setWindowIcon(butterflyIcon());
    loadTurkishStandardTexts(application);
}

void exitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariable("DIRENC_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1"))
        window.installEventFilter(new ExitAfterFirstPaint(&window));
}

} // namespace mainwindow
