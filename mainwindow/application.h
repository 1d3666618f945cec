#pragma once
// What the program is called and how it introduces itself to the desktop.

#include <QString>

class QApplication;
class QCoreApplication;
class QWidget;

namespace mainwindow {

// The one name of the program: the message box title, the desktop entry, the package.
QString applicationName();

// The toolkit's own texts (message box buttons, the text boxes' context menus, the command line's
// help) in Turkish, whatever the user's locale, since every other text of the program is Turkish.
// Without the toolkit's translation file it keeps its defaults.
void loadTurkishStandardTexts(QCoreApplication& application);

// Names the application, gives it its icon, and loads the toolkit's Turkish standard texts. Called
// once, right after the QApplication is made (by the program and by the widget tests).
void setUpApplication(QApplication& application);

// For the start-up benchmark: with DIRENC_EXIT_AFTER_FIRST_PAINT=1 in the environment, the program
// ends quietly with status 0 once `window` has been painted for the first time. Otherwise nothing.
void exitAfterFirstPaintIfAsked(QWidget& window);

} // namespace mainwindow
