#pragma once
// The windows of the waits benchmark's floor (bench/waitfloor.cpp), shared by the floor program and the
// test that holds the code table window's memory against the floor's window.

#include <QFrame>
#include <QWidget>

#include <vector>

class QLabel;
class QMenu;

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
// the label in ValueArea; a right click on the label in CountArea opens a menu of four counts, each of
// which builds a row of that many labels in BandArea afresh.
class FloorWindow : public QWidget {
public:
    FloorWindow();

    static constexpr QRect ValueArea{124, 74, 100, 13};
    static constexpr QRect CountArea{124, 100, 100, 13};
    static constexpr QRect BandArea{38, 120, 230, 40};

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void buildBands(int count);

    QLabel* value_;
    QMenu* menu_;
    std::vector<QLabel*> bands_;
};

} // namespace bench
