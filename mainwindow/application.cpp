#include "mainwindow/application.h"

#include <QApplication>
#include <QIcon>

namespace mainwindow {

QString applicationName() { return QStringLiteral("Direnç Renk Kodu"); }

void setUpApplication(QApplication& application) {
    application.setApplicationName(applicationName());
    application.setApplicationDisplayName(applicationName());
    application.setWindowIcon(QIcon(QStringLiteral(":/assets/butterfly.svg")));
}

} // namespace mainwindow
