#pragma once
// Copying a result out of the window. With a result in view, Ctrl+C in the value panel or the colour
// panel puts it on the system clipboard as one line (core::ResultLine), so that it pastes into any
// other program: the value panel's value and tolerance and the colours of its bands, the colour
// panel's value and the colours of its bands. "Kopyala" does the same from the value panel's band
// count menu and from a menu of the colour panel's own (a right click on the panel, the menu key or
// Shift+F10). While no result is in view nothing is copied, the clipboard keeps what it held, and
// "Kopyala" is disabled. The value panel's line is its one writer's (valueresults.h), the colour
// panel's is made of what that panel shows, or while the colour panel draws a marking of a chosen
// count, the marking's; the band count menu and the colour panel's marking menu (colourmarkings.h)
// meet this class through their `menuOpening` signals.

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <string>

namespace mainwindow {

class BandCounts;
class ColourMarkings;
class ColourPanel;
class ValuePanel;
class ValueResults;

class ValueCopy : public QObject {
    Q_OBJECT

public:
    ValueCopy(ValuePanel* panel, BandCounts* counts, ValueResults* results);

    // The line of the result in view: once every band of the count in view is chosen, with the value
    // and tolerance the panel shows (and a six-band part's temperature coefficient). The empty text
    // while a band is not chosen. While a band holds candidates, the line of the most plausible
    // reading shown, marked uncertain.
    std::string line() const;
    // Puts the line on the clipboard; nothing while there is none.
    void copy() const;

private:
    void offerIn(QMenu* menu);

    ValueResults* results_;
    QAction* item_ = nullptr; // "Kopyala" in the band count menu, once it is first opened
};

class ColourCopy : public QObject {
    Q_OBJECT

public:
    ColourCopy(ColourPanel* panel, ColourMarkings* markings);

    // The line of the result in view: the value shown and the colours of the bands drawn, the third
    // only where it is shown; the empty text while no value is shown. With a count chosen, the
    // marking's line.
    std::string line() const;
    void copy() const;

private:
    void offerIn(QMenu* menu);

    ColourPanel* panel_;
    ColourMarkings* markings_;
    QAction* item_ = nullptr; // "Kopyala" in the panel's menu, once it is first opened
};

} // namespace mainwindow
