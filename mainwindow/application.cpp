#include "mainwindow/application.h"
#include "mainwindow/form1.h"

#include "controls/accessibility.h"

#include "appinfo.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <future>
#include <thread>

namespace mainwindow {

namespace {

// The butterfly at the sizes docks and task switchers ask for, 16 to 128 pixels, from the pixels
// drawn at build time (":/icon/16.argb32" and so on: square, premultiplied ARGB32, stored
// uncompressed), used where they lie. An icon made from the SVG would be drawn again at every size
// each time it is given to a window, and one made from PNGs would decode them all at start
// (bench/README.md).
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

// The one shortcut of the start-up, which brings the first paint markedly closer (bench/README.md):
// made first thing, it reads the system's font configuration on a second thread while the main thread
// connects to the display, and once the application exists the same thread fills the toolkit's font
// list, which a font used meanwhile waits for on the font database's own lock. The thread draws
// nothing and touches no window.
class FontWarmUp {
public:
    FontWarmUp()
        : thread_([this] {
              FcInit();
              configured_.set_value();
              // Every function of QFontDatabase may be called from any thread; the first fills the list.
              if (applicationExists_.get_future().get())
                  QFontDatabase::families();
          }) {}

    // Waits until the configuration is read, so that the main thread never reads it a second time
    // beside the thread, then lets the thread fill the font list. Once the application exists and
    // before the first font is used.
    void applicationExists() {
        configured_.get_future().wait();
        applicationExists_.set_value(true);
        told_ = true;
    }

    // Waits for the thread's end; once the window is built and before the application goes.
    void finish() {
        if (!told_)
            applicationExists_.set_value(false);
        told_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    ~FontWarmUp() { finish(); }

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::promise<void> configured_;
    std::promise<bool> applicationExists_; // true: fill the list; false: end at once
    bool told_ = false;
    std::thread thread_; // last, so that it starts once the promises exist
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
    // The toolkit's name of the application is the class half of the windows' WM_CLASS, an ASCII
    // property: Latin letters only. No display name is set, since the toolkit would append it to
    // every window's title.
    application.setApplicationName(QStringLiteral(DIRENC_WM_CLASS));
    QGuiApplication::setDesktopFileName(QStringLiteral(DIRENC_APP_ID));
    application.setWindowIcon(butterflyIcon());
    loadTurkishStandardTexts(application);
    controls::installAccessibleFactory();
}

int runProgram(int argc, char* argv[]) {
    FontWarmUp fonts;
    QApplication application(argc, argv);
    setUpApplication(application);
    fonts.applicationExists();
    Form1 form;
    fonts.finish();
    form.showCentred();
    return QApplication::exec();
}

} // namespace mainwindow
