#pragma once
// What the program is called where users read its name.

#include "appinfo.h"

#include <QString>

namespace mainwindow {

// The one name of the program: the message box title, the command line's version answer, the
// desktop entry, the package.
inline QString applicationName() {
    return QStringLiteral(DIRENC_APP_NAME);
}

} // namespace mainwindow
