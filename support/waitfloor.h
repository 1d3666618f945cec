#pragma once
// The floor of the waits benchmark (bench/waits.sh): the least a Qt Widgets program does for the waits a
// user has in the program, in a window of the main window's size (334 x 224). Its "TABLO" button, where
// the program's stands, builds a fresh window of the code table window's size (466 x 431) with a 2-pixel
// box frame and one label with the code table window's caption, closed and destroyed by a click, as the
// chart is; its second button, and a key typed into it, change the text of a label in the captions' face,
// where the program shows a band's value; a right click on a label opens a menu whose items build a row
// of that many labels afresh, where the program changes its count of bands. Shared by the floor program
// (bench/floor_waits.cpp) and the soak test, which holds the code table window's memory against the
// floor's window; written here in full, so that the support library itself needs no Qt.

#include "controls/fonts.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <vector>

namespace bench {

// A window of the code table window's size with a 2-pixel box frame and one label; a click closes and
// destroys it.
class FloorTable : public QFrame {
public:
    FloorTable() {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("RENK KOD TABLOSU."));
        setFixedSize(466, 431);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(2);
        auto* label = new QLabel(
            QStringLiteral("Direnç Renk Kodu: sabit dirençlerin bant renkleri ve değerleri"), this);
        label->setFont(controls::windowDefaultFont());
        label->move(80, 2);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            close();
    }
};

// The main window of the floor: "TABLO" opens a new FloorTable, the second button changes the text of
// the label in ValueArea; a right click on the label in CountArea opens a menu of four counts, each of
// which builds a row of that many labels in BandArea afresh.
class FloorWindow : public QWidget {
public:
    static constexpr QRect ValueArea{124, 74, 100, 13};
    static constexpr QRect CountArea{124, 100, 100, 13};
    static constexpr QRect BandArea{38, 120, 230, 40};

    FloorWindow() {
        setWindowTitle(QStringLiteral("DiRENCiN DEGERiNi VE RENGiNi BUL."));
        setFixedSize(334, 224);
        setFont(controls::windowDefaultFont());
        auto* table = new QPushButton(QStringLiteral("TABLO"), this);
        table->setGeometry(0, 0, 59, 53);
        auto* value = new QPushButton(QStringLiteral("DEĞER"), this);
        value->setGeometry(59, 0, 59, 53);
        value_ = new QLabel(this);
        value_->setGeometry(ValueArea);
        connect(table, &QPushButton::clicked, this, [] { (new FloorTable)->show(); });
        connect(value, &QPushButton::clicked, this, &FloorWindow::changeValue);
        auto* count = new QLabel(QStringLiteral("DiRENÇ:"), this);
        count->setGeometry(CountArea);
        menu_ = new QMenu(this);
        for (int n = 3; n <= 6; ++n)
            connect(menu_->addAction(QStringLiteral("%1 bant").arg(n)), &QAction::triggered, this,
                    [this, n] { buildBands(n); });
        buildBands(4);
    }

protected:
    // A key the focused button leaves unused, as the program's bands by keys take it.
    void keyPressEvent(QKeyEvent* e) override {
        if (!e->text().isEmpty())
            changeValue();
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (CountArea.contains(e->pos()))
            menu_->popup(e->globalPos());
    }

private:
    void changeValue() {
        // Another text each time, so that every click changes what is drawn.
        value_->setText(value_->text() == QStringLiteral("4.7   KOhm") ? QStringLiteral("470   Ohm")
                                                                       : QStringLiteral("4.7   KOhm"));
    }
    void buildBands(int count) {
        for (QLabel* band : bands_)
            delete band;
        bands_.clear();
        const int width = BandArea.width() / (2 * count);
        for (int k = 0; k < count; ++k) {
            auto* band = new QLabel(this);
            band->setGeometry(BandArea.left() + 2 * k * width, BandArea.top(), width, BandArea.height());
            band->setAutoFillBackground(true);
            QPalette grey = band->palette();
            grey.setColor(QPalette::Window, QColor(100, 100, 100));
            band->setPalette(grey);
            band->show();
            bands_.push_back(band);
        }
    }

    QLabel* value_;
    QMenu* menu_;
    std::vector<QLabel*> bands_;
};

} // namespace bench
