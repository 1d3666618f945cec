#pragma once
// The toolkit's own texts (message box buttons, the text boxes' context menus, the command line's
// help) in Turkish, whatever the user's locale, since every other text of the program is Turkish.

class QCoreApplication;

namespace mainwindow {

// Loads the toolkit's Turkish translation into the application; without the toolkit's translation
// file it keeps its defaults.
void loadTurkishStandardTexts(QCoreApplication& application);

} // namespace mainwindow
