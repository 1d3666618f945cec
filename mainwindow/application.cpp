#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "mainwindow/windowsystem.h"

#include "controls/fontwarmup.h"

#include "appinfo.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

namespace mainwindow {

namespace {

// The butterfly at the sizes docks and task switchers ask for, 16 to 128 pixels, from the pixels
// drawn at build time (":/icon/16.argb32" and so on: square, premultiplied ARGB32, stored
// uncompressed), used where they lie. An icon made from the SVG would be drawn again at every size
// each time it is given to a window, and one made from PNGs would decode them all at start: about
// eight times the work of these, which is half of what drawing the SVG at two sizes took.
QIcon butterflyIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/icon"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QResource pixels(folder.filePath(name));
        const int size = name.section(QLatin1Char('.'), 0, 0).toInt();
        const QImage image(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied);
        if (pixels.compressionAlgorithm() == QResource::NoCompression && image.sizeInBytes() == pixels.size())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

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
    // The toolkit's name of the application is the class half of the windows' WM_CLASS, an ASCII
    // property: Latin letters only. No display name is set, since the toolkit would append it to
    // every window's title.
    application.setApplicationName(QStringLiteral(DIRENC_WM_CLASS));
    QGuiApplication::setDesktopFileName(QStringLiteral(DIRENC_APP_ID));
    application.setWindowIcon(butterflyIcon());
    loadTurkishStandardTexts(application);
}

int runProgram(int argc, char* argv[], void (*beforeShow)(QWidget& window)) {
    controls::FontWarmUp fonts(Form1::pictures());
    expectWindowSystem(argc, argv);
    QApplication application(argc, argv);
    windowSystemOpened();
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
