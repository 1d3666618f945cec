/*
 * Paints bands and swatches from core colours, words what a screen reader and a tooltip say of
 * them, and opens the panels' menus from the keyboard. A band's colour, spoken name and tooltip
 * are set together in showBandAs, which showBand and showBandColours both end in, so the three
 * cannot drift apart. Nothing is stored here: each call works from its arguments.
 */
#include "mainwindow/panelparts.h"

#include "controls/label.h"
#include "controls/olecolor.h"
#include "controls/swatch.h"
#include "core/bandcounts.h"
#include "core/colours.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

#include <algorithm>

#include <optional>
#include <string>

namespace mainwindow {

void showBand(controls::Label* band, std::string_view caption, controls::OLE_COLOR colour, bool named) {
    showBandAs(band, caption, colour, named ? core::BandSpokenName(caption, colour) : std::nullopt);
}

void showBandAs(controls::Label* band, std::string_view caption, controls::OLE_COLOR colour,
                const std::optional<std::string>& spoken) {
    band->setBackColour(colour);
    band->setAccessibleName(QString::fromUtf8(spoken.value_or(std::string(caption))));
    // Without a spoken name the tooltip is emptied, so that the name of an earlier colour does not
    // stay on the band.
    band->setToolTip(spoken ? QString::fromUtf8(*spoken) : QString());
}

void showBandColours(controls::Label* band, std::string_view caption,
                     const std::vector<core::BandColour>& colours, int count) {
    // The calls of front() below need at least one colour.
    if (colours.empty())
        return;
    std::vector<controls::OLE_COLOR> stripes;
    for (const core::BandColour colour : colours)
        stripes.push_back(core::BandSwatchColour(colour, count));
    if (colours.size() == 1) {
        // Takes away the stripes left from a time when the band held candidates.
        band->setStripes({});
        showBandAs(band, caption, stripes.front(),
                   std::string(caption) + ": " + std::string(core::BandColourName(colours.front())));
        return;
    }
    band->setStripes(stripes);
    showBandAs(band, caption, stripes.front(), std::string(caption) + ": " + eitherName(colours));
}

void markSwatch(controls::Swatch* swatch, core::BandColour colour,
                const std::vector<core::BandColour>& held) {
    // A band with a single colour has no candidates, so even that colour's swatch stays unmarked.
    const bool marked = held.size() > 1 && std::find(held.begin(), held.end(), colour) != held.end();
    const bool first = marked && held.front() == colour;
    const std::string name = std::string(core::BandColourName(colour)) + (marked ? " (aday)" : "");
    const char* does = !marked ? "Sağ tık: aday renk olarak ekler."
                       : first ? "Bandın ilk rengi; sol tık bandı yalnız bu renk yapar."
                               : "Sağ tık: adaylardan çıkarır.";
    const QString spoken = QString::fromStdString(name);
    const QString tip = spoken + QLatin1Char('\n') + QString::fromUtf8(does);
    swatch->setMarked(marked);
    // Set only where they change: a swatch click marks every swatch of its band's picker again.
    if (swatch->accessibleName() != spoken)
        swatch->setAccessibleName(spoken);
    if (swatch->toolTip() != tip)
        swatch->setToolTip(tip);
}

std::string eitherName(const std::vector<core::BandColour>& colours) {
    std::string text;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // For three colours, i = 1 puts ", " before the second (2 is not 3) and i = 2 puts " ya da
        // " before the last (3 is 3).
        if (i > 0)
            text += i + 1 == colours.size() ? " ya da " : ", ";
        text += core::BandColourName(colours[i]);
    }
    return text;
}

void openMenusOnKeys(QWidget* panel, std::function<bool(QWidget* focused)> ownMenu,
                     std::function<void()> openPanelMenu) {
    // Captures copies, since the shortcuts call this long after openMenusOnKeys has returned.
    auto open = [panel, ownMenu, openPanelMenu] {
        QWidget* focused = QApplication::focusWidget();
        // A widget is not its own ancestor, so focus on the panel itself leads to the panel's
        // menu, as does no focus or focus elsewhere.
        if (focused != nullptr && panel->isAncestorOf(focused) && ownMenu(focused)) {
            // Where a text box's cursor stands, else the control's middle.
            const QPoint at = focused->testAttribute(Qt::WA_InputMethodEnabled)
                                  ? focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()
                                  : focused->rect().center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
            // The event is delivered before sendEvent returns, so it can live on the stack.
            QCoreApplication::sendEvent(focused, &menuEvent);
            return;
        }
        openPanelMenu();
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        // Only while the panel is in view: a shortcut of a hidden widget does not fire.
        auto* shortcut = new QShortcut(keys, panel);
        // The panel owns the shortcuts and is the context of the connection, so both end with it.
        QObject::connect(shortcut, &QShortcut::activated, panel, open);
    }
}

QMenu* newPanelMenu(QWidget* panel, const char* objectName) {
    auto* menu = new QMenu(panel);
    menu->setObjectName(QString::fromUtf8(objectName));
    // Every role set, so that a palette the desktop gives menus changes none of them.
    menu->setPalette(controls::lightPalette());
    return menu;
}

} // namespace mainwindow
