#include "mainwindow/panelparts.h"

#include "controls/label.h"
#include "core/colours.h"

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
    band->setToolTip(spoken ? QString::fromUtf8(*spoken) : QString());
}

} // namespace mainwindow
