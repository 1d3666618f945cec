#pragma once
// What a panel offers of the list: "Listeye ekle" (Ctrl+Return) adds the reading in view and then
// lets the panel clear for the next part; "Listeyi göster" (Ctrl+L) opens the list's window. Both go
// into the panel's menu. Where the panel takes Return too, Return adds the reading in view whenever no
// control with the focus uses the key itself (a button, a band target, a swatch): the key reaches the
// window unused.

#include "core/bandcode.h"
#include "core/markedvalue.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace partlist {

// A marking as a panel shows it: the value and the colours it was read from.
struct Marking {
    core::MarkedValue value;
    std::vector<core::BandColour> colours;
};

class ListItems : public QObject {
    Q_OBJECT

public:
    enum class Return { Adds, Unused };

    // `inView` gives the reading the panel shows, if it shows one; `added` runs after it was added.
    ListItems(QWidget* panel, std::function<std::optional<Marking>()> inView, std::function<void()> added,
              Return key);

    // Adds both items to `menu`, after a separator where it has items of its own, once for a menu
    // offered again; "Listeye ekle" enabled only with a reading in view.
    void offerIn(QMenu* menu);

    // Adds the reading in view, if there is one; false if there is none or the list could not take it.
    bool addInView();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* panel_;
    std::function<std::optional<Marking>()> inView_;
    std::function<void()> added_;
    QAction* add_;
};

} // namespace partlist
