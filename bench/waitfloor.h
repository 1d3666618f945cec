#pragma once
// The windows of the waits benchmark's floor (bench/waitfloor.cpp), shared by the floor program and the
// test that holds the code table window's memory against the floor's window.

#include <QFrame>
#include <QWidget>

class QLabel;

namespace bench {

// A window of the code table window's size with a 2-pixel box frame and one label; a click closes and
// destroys it.
class FloorTable : public QFrame {
public:
    FloorTable();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The main window of the floor: "TABLO" opens a new FloorTable, the second button changes the text of
// the label in ValueArea.
class FloorWindow : public QWidget {
public:
    FloorWindow();

    static constexpr QRect ValueArea{124, 74, 100, 13};

private:
    QLabel* value_;
};

} // namespace bench
