#include "mainwindow/panelparts.h"

#include "controls/label.h"
#include "core/colours.h"

#include <optional>
#include <string>

namespace mainwindow {

void showBand(controls::Label* band, std::string_view caption, controls::OLE_COLOR colour, bool named) {
    band->setBackColour(colour);
    const std::optional<std::string> spoken = named ? core::BandSpokenName(caption, colour) : std::nullopt;
    band->setAccessibleName(QString::fromUtf8(spoken.value_or(std::string(caption))));
    band->setToolTip(spoken ? QString::fromUtf8(*spoken) : QString());
}

} // namespace mainwindow
