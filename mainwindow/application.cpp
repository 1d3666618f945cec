#include "mainwindow/application.h"
#include "mainwindow/commandline.h"
#include "mainwindow/form1.h"
#include "mainwindow/standardtexts.h"
#include "mainwindow/windowsystem.h"

#include "codetable/form2.h"
#include "controls/accessibility.h"
#include "controls/olecolor.h"
#include "controls/window.h"
#include "partlist/partlist.h"

#include "appinfo.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolTip>

#include <fontconfig/fontconfig.h>

#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace mainwindow {

int runProgram(int argc, char* argv[]) {
    std::variant<int, CommandLine> read = readCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    CommandLine& commandLine = std::get<CommandLine>(read);
    expectWindowSystem(commandLine);
    // The toolkit's own command line, which it reads as the application is made and keeps.
    std::vector<char*> toolkitArguments;
    for (std::string& argument : commandLine.toolkitArguments)
        toolkitArguments.push_back(argument.data());
    int toolkitArgumentCount = static_cast<int>(toolkitArguments.size());
    toolkitArguments.push_back(nullptr);
    // The one shortcut of the start-up, which brings the first paint closer by a few milliseconds
    // (bench/README.md): the system's font configuration is read on a second thread while the main
    // thread connects to the display, and the toolkit's font list is filled on another while the main
    // thread builds the window; a font used meanwhile waits for it on the font database's own lock.
    // Neither thread draws or touches a window.
    std::thread fontConfiguration(FcInit);
    QApplication application(toolkitArgumentCount, toolkitArguments.data());
    windowSystemOpened();
    setUpApplication(application);
    if (commandLine.styleSheet)
        application.setStyleSheet(*commandLine.styleSheet);
    // Before the first font is used, so that the configuration is never read twice side by side.
    fontConfiguration.join();
    // Every function of QFontDatabase may be called from any thread; the first fills the list.
    std::thread fontList([] { QFontDatabase::families(); });
    Form1 form;
    fontList.join();
    // The code table window is drawn ahead in the first idle moment after the main window's first
    // paint, so that its first opening only copies its chart and finds its caption's letters loaded,
    // like every later one (bench/README.md). The start-up's picture is on the screen by then, and
    // nothing is drawn on screen. The list of parts read is read from its file then too, so that a
    // file that cannot be read is told over the window at once.
    controls::onFirstEvent(
        &form, [](QEvent* event) { return event->type() == QEvent::Paint; },
        [] {
            QTimer::singleShot(0, &codetable::drawCodeTableAhead);
            QTimer::singleShot(0, &partlist::startList);
        });
    // Ctrl+L opens the list of parts read from anywhere in the window.
    partlist::showListAction(&form);
    form.showCentred();
    return QApplication::exec();
}

namespace {

// The butterfly drawn from its SVG once, at the sizes docks and task switchers ask for, 16 to 128
// pixels, so that none is scaled up from a smaller one and the window system is given each as it is.
QIcon butterflyIcon() {
    QSvgRenderer renderer(QStringLiteral(":/assets/butterfly.svg"));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

void setUpApplication(QApplication& application) {
    // The toolkit's name of the application is the class half of the windows' WM_CLASS, an ASCII
    // property: Latin letters only. No display name is set, since the toolkit would append it to
    // every window's title.
    application.setApplicationName(QStringLiteral(DIRENC_WM_CLASS));
    QGuiApplication::setDesktopFileName(QStringLiteral(DIRENC_APP_ID));
    application.setWindowIcon(butterflyIcon());
    // Tooltips are windows of their own, which the windows' light palette does not reach: on a dark
    // desktop they would come dark over the light windows. They take the windows' palette.
    QToolTip::setPalette(controls::lightPalette());
    loadTurkishStandardTexts(application);
    controls::installAccessibleFactory();
}

} // namespace mainwindow
