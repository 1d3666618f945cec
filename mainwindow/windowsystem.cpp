#include "mainwindow/windowsystem.h"
#include "mainwindow/commandline.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QString>
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>
// Last: its macros would clash with the toolkit's names.
#include <X11/Xlib.h>

namespace mainwindow {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// What the program says when the window system does not open, composed beforehand; the messages the
// toolkit gives meanwhile (from any thread: it reads the X connection on a thread of its own); and
// the handler they go to once it has opened.
std::string failureLine;
// The line when the platform named is none the toolkit has.
std::string unknownPlatformLine;
// The visual the X platform is asked for, and the line that says the display does not offer it.
std::optional<QString> askedVisual;
std::string noSuchVisualLine;
QString program;
std::mutex heldLock;
std::vector<HeldMessage> heldMessages;
QtMessageHandler toolkitHandler = nullptr;

std::string failureLineFor(const CommandLine& commandLine, const QString& reason) {
    return (commandLine.program + QStringLiteral(": Pencereler açılamıyor: ") + reason +
            QStringLiteral(".\n"))
        .toStdString();
}

// The X display the toolkit opens: -display, else DISPLAY.
QString displayName(const CommandLine& commandLine) {
    return commandLine.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : commandLine.display;
}

// The platform's name as the toolkit reads the command line and the environment: -platform, else
// QT_QPA_PLATFORM, without the plugin's arguments after a colon.
QString platformName(const CommandLine& commandLine) {
    const QString platform =
        commandLine.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : commandLine.platform;
    return platform.section(QLatin1Char(':'), 0, 0);
}

// The line names what the toolkit was asked to open: the platform when one other than the X window
// system is named, else the X display, or says that there is none.
std::string composeFailureLine(const CommandLine& commandLine) {
    const QString name = platformName(commandLine);
    const QString display = displayName(commandLine);
    if (!name.isEmpty() && name != QLatin1String("xcb"))
        return failureLineFor(commandLine, QStringLiteral("%1 platformu başlatılamadı").arg(quoted(name)));
    if (!display.isEmpty())
        return failureLineFor(commandLine, QStringLiteral("%1 ekranına bağlanılamadı").arg(quoted(display)));
    return failureLineFor(commandLine, QStringLiteral("ekran yok (DISPLAY boş)"));
}

// The line when the X display does not offer the visual the windows are asked to use.
std::string composeNoSuchVisualLine(const CommandLine& commandLine) {
    return failureLineFor(commandLine, QStringLiteral("%1 ekranında %2 görseli yok")
                                           .arg(quoted(displayName(commandLine)),
                                                quoted(commandLine.visual.value_or(QString()))));
}

// Whether a message the toolkit gave before its fatal one says that it has no platform of the name
// it was asked for (rather than one it has but could not start).
bool toolkitFoundNoSuchPlatform() {
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : heldMessages)
        if (message.text.contains(QLatin1String("Could not find the Qt platform plugin")))
            return true;
    return false;
}

// Ends at once, without running any destructor: the application is half made, and the font
// configuration may be being read on another thread.
[[noreturn]] void endWithLine(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void endWithFailureLine() {
    endWithLine(!unknownPlatformLine.empty() && toolkitFoundNoSuchPlatform() ? unknownPlatformLine
                                                                             : failureLine);
}

// Whether the X display offers the visual, the number the X platform reads from -visual, on the
// screen the windows show on. The platform would take a visual it does not find and crash as it
// makes the first window. Called only on the X window system's platform with its connection open:
// another platform (offscreen among them) may answer for the X interface with no connection behind it.
bool displayOffersVisual(const QNativeInterface::QX11Application* x11, const QString& visual) {
    bool isNumber = false;
    const uint visualId = visual.toUInt(&isNumber, 0);
    if (!isNumber)
        return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x11->connection()));
    for (int screen = x11->display() != nullptr ? DefaultScreen(x11->display()) : 0;
         screen > 0 && screens.rem > 0; --screen)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0;
         xcb_depth_next(&depths))
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == visualId)
                return true;
    return false;
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        endWithFailureLine();
    const std::lock_guard lock(heldLock);
    heldMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

void expectWindowSystem(const CommandLine& commandLine) {
    failureLine = composeFailureLine(commandLine);
    if (const QString name = platformName(commandLine); !name.isEmpty())
        unknownPlatformLine =
            failureLineFor(commandLine, QStringLiteral("%1 adında bir platform yok").arg(quoted(name)));
    askedVisual = commandLine.visual;
    program = commandLine.program;
    noSuchVisualLine = composeNoSuchVisualLine(commandLine);
    toolkitHandler = qInstallMessageHandler(holdBack);
}

void windowSystemOpened() {
    if (QGuiApplication::primaryScreen() == nullptr)
        endWithFailureLine();
    if (askedVisual) {
        // The visual is the X window system's own: on another platform it is refused, naming that
        // platform, rather than passed over in silence.
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
            x11->connection() == nullptr)
            endWithLine(
                (program + QStringLiteral(": Pencereler açılamıyor: -visual yalnız X pencere sisteminde "
                                          "geçerli, %1 platformunda değil.\n")
                               .arg(quoted(QGuiApplication::platformName())))
                    .toStdString());
        if (!displayOffersVisual(x11, *askedVisual))
            endWithLine(noSuchVisualLine);
    }
    qInstallMessageHandler(toolkitHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(heldMessages);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        toolkitHandler(message.type, context, message.text);
    }
}

} // namespace mainwindow
