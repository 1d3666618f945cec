#include "mainwindow/windowsystem.h"
#include "mainwindow/commandline.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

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
std::mutex heldLock;
std::vector<HeldMessage> heldMessages;
QtMessageHandler toolkitHandler = nullptr;

// The line names what the toolkit was asked to open, as it reads the command line and the
// environment: the platform (-platform, else QT_QPA_PLATFORM) when one other than the X window system
// is named, else the X display (-display, else DISPLAY), or says that there is none.
std::string composeFailureLine(const CommandLine& commandLine) {
    const QString platform =
        commandLine.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : commandLine.platform;
    const QString display =
        commandLine.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : commandLine.display;
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    QString reason;
    if (!name.isEmpty() && name != QLatin1String("xcb"))
        reason = QStringLiteral("'%1' platformu başlatılamadı").arg(name);
    else if (!display.isEmpty())
        reason = QStringLiteral("'%1' ekranına bağlanılamadı").arg(display);
    else
        reason = QStringLiteral("ekran yok (DISPLAY boş)");
    return (commandLine.program + QStringLiteral(": Pencereler açılamıyor: ") + reason +
            QStringLiteral(".\n"))
        .toStdString();
}

// Ends at once, without running any destructor: the application is half made, and the font
// configuration may be being read on another thread.
[[noreturn]] void endWithFailureLine() {
    std::fputs(failureLine.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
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
    toolkitHandler = qInstallMessageHandler(holdBack);
}

void windowSystemOpened() {
    if (QGuiApplication::primaryScreen() == nullptr)
        endWithFailureLine();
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
