#include "mainwindow/valueresults.h"
#include "mainwindow/panelparts.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include "controls/label.h"
#include "controls/twips.h"
#include "core/bandcounts.h"
#include "core/rankedline.h"
#include "core/resultline.h"

#include <string_view>
#include <vector>

namespace mainwindow {
namespace {

using controls::placeTwips;

constexpr controls::OLE_COLOR DarkGreen = 0x00008000; // the temperature coefficient

// The lines of the counts beyond four, where their pickers open, which cover them while open: the
// temperature coefficient (six bands), then the other end and a black first band's note, wrapped
// between words, a line's leading and more below it.
constexpr Place TemperatureLine{120, 1575, 4815, 195};
constexpr int OtherEndTop = 1575, OtherEndBelowTemperature = 1785, OtherEndHeight = 720; // four lines

// Lines of plain text as a tooltip that the toolkit never wraps, so that no value is broken at any
// scale: one line of the text a line of the tip.
QString unwrappedTip(const std::string& plain) {
    return QStringLiteral("<p style=\"white-space:pre\">") + QString::fromStdString(plain).toHtmlEscaped() +
           QStringLiteral("</p>");
}

std::vector<std::string_view> colourNames(const std::vector<core::BandColour>& colours) {
    std::vector<std::string_view> names;
    for (const core::BandColour colour : colours)
        names.push_back(core::BandColourName(colour));
    return names;
}

} // namespace

ValueResults::ValueResults(ValuePanel* panel, ValueModel* model)
    : QObject(panel), panel_(panel), model_(model) {
    setObjectName(QStringLiteral("ValueResults"));
    auto mark = [this](const char* name, const char* spoken) {
        auto* label = new controls::Label(QStringLiteral("?"), panel_);
        label->setObjectName(QString::fromUtf8(name));
        label->setFont(boldFont());
        label->setForeColour(Red);
        label->setAutoSize(true);
        label->setAccessibleName(QString::fromUtf8(spoken));
        label->setToolTip(
            QString::fromUtf8("Belirsiz: bantlarda aday renkler var. Olası okumalar değerin ipucunda."));
        label->hide();
        return label;
    };
    mark_ = mark("BELIRSIZLB", "belirsiz");
    toleranceMark_ = mark("TOLBELIRSIZLB", "tolerans belirsiz");
    connect(model_, &ValueModel::changed, this, [this](bool countSwitched, const std::vector<int>&) {
        if (countSwitched)
            makeLines();
        show();
    });
}

// The lines of the counts beyond four, made afresh on a switch.
void ValueResults::makeLines() {
    delete temperatureLine_;
    delete otherEndLine_;
    temperatureLine_ = otherEndLine_ = nullptr;
    if (model_->count() == 4)
        return;
    auto line = [this](const char* name, const Place& p) {
        auto* label = new controls::Label(panel_);
        label->setObjectName(QString::fromUtf8(name));
        placeTwips(label, p.left, p.top, p.width, p.height);
        label->setWordWrap(true);
        label->setFont(boldFont());
        label->stackUnder(panel_->RENKOD4); // under the pickers, which open over them
        label->hide();
        return label;
    };
    if (model_->count() == 6) {
        temperatureLine_ = line("SICAKLIKLB", TemperatureLine);
        temperatureLine_->setForeColour(DarkGreen);
    }
    otherEndLine_ =
        line("TERSLB", {TemperatureLine.left, temperatureLine_ ? OtherEndBelowTemperature : OtherEndTop,
                        TemperatureLine.width, OtherEndHeight});
}

void ValueResults::showLine(controls::Label* line, const std::string& text) {
    if (line == nullptr)
        return;
    line->setCaption(QString::fromStdString(text));
    line->setVisible(!text.empty());
}

void ValueResults::showTip(const std::string& plain, const QString& rich) {
    panel_->DEGER->setToolTip(rich.isEmpty() ? QString::fromStdString(plain) : rich);
    panel_->DEGER->setAccessibleDescription(QString::fromStdString(plain));
}

// Everything the results show, from the model alone.
void ValueResults::show() {
    controls::Label* value = panel_->DEGER;
    controls::Label* tolerance = panel_->TOLDEGER;
    line_.clear();
    const std::vector<core::BandColour> first = [this] {
        std::vector<core::BandColour> colours;
        for (const ValueModel::Band& band : model_->bands())
            if (!band.empty())
                colours.push_back(band.front());
        return colours;
    }();

    if (model_->uncertain()) {
        const auto& ranked = model_->rankedReadings();
        const std::optional<core::CandidateReading> best = model_->readingInView();
        if (!best) {
            value->clearCaption();
            tolerance->clearCaption();
            showLine(temperatureLine_, {});
            showLine(otherEndLine_, model_->complete() ? ranked.refusal : std::string());
            showTip(model_->complete() ? ranked.refusal
                                       : "Belirsiz: olası okumalar her bant seçilince sıralanır.");
            placeMark(true, false);
            return;
        }
        const core::Doubt doubt = core::DoubtOf(*ranked.value);
        const core::PanelReading shown = core::PanelValueTexts(best->value);
        value->setCaption(QString::fromStdString(shown.resistance));
        tolerance->setCaption(QString::fromStdString(shown.tolerance));
        showLine(temperatureLine_, shown.temperatureCoefficient);
        showLine(otherEndLine_, {}); // the other end is among the readings
        std::string tip = "Belirsiz: en olası okuma gösteriliyor.\n" + core::ValueTip(best->value) +
                          "\n\nOlası okumalar, en olası önce:";
        for (const core::CandidateReading& reading : *ranked.value)
            tip += '\n' + core::RankedReadingLine(reading, core::OhmsRule::Window);
        showTip(tip, unwrappedTip(tip));
        placeMark(doubt.resistance, doubt.tolerance);
        line_ = core::ResultLine(shown.resistance, shown.tolerance, shown.temperatureCoefficient,
                                 colourNames(best->colours)) +
                " (belirsiz)";
        return;
    }
    placeMark(false, false);

    if (model_->count() == 4) {
        // The panel's own order: the value travels through DEGER as text, the joined digits, then the
        // scaled number, and last the resistance, with the tolerance written between. Nothing is drawn
        // in between, so the user sees only the last text of each label.
        const std::optional<core::BandsReading>& texts = model_->fourBandTexts();
        if (!texts) {
            value->clearCaption();
            showTip({});
            tolerance->clearCaption();
            return;
        }
        value->setCaption(QString::fromStdString(texts->shown.joined));
        value->setCaption(QString::fromStdString(texts->shown.scaled));
        tolerance->setCaption(QString::fromStdString(texts->shown.tolerance));
        value->setCaption(QString::fromStdString(texts->shown.resistance));
        showTip(texts->tip);
        if (model_->complete())
            line_ = core::ResultLine(texts->shown.resistance, texts->shown.tolerance, {}, colourNames(first));
        return;
    }

    // The counts beyond four show once every band is chosen, from one reading of them all.
    core::PanelReading shown;
    if (model_->complete())
        shown = core::ReadPanelBands(first);
    value->setCaption(QString::fromStdString(shown.resistance));
    tolerance->setCaption(QString::fromStdString(shown.tolerance));
    showTip(shown.tip);
    showLine(temperatureLine_, shown.temperatureCoefficient);
    std::string otherEnd = shown.refusal.empty() ? shown.otherEnd : shown.refusal;
    if (!shown.note.empty())
        otherEnd += (otherEnd.empty() ? "" : "\n") + shown.note;
    showLine(otherEndLine_, otherEnd);
    if (!shown.resistance.empty())
        line_ = core::ResultLine(shown.resistance, shown.tolerance, shown.temperatureCoefficient,
                                 colourNames(first));
}

// A "?" one blank right of the result that differs among the readings.
void ValueResults::placeMark(bool onValue, bool onTolerance) {
    auto place = [this](controls::Label* mark, controls::Label* beside, bool on) {
        if (!on) {
            mark->hide();
            return;
        }
        const QRect at = beside->geometry();
        mark->move(at.right() + 1 + beside->fontMetrics().horizontalAdvance(QLatin1Char(' ')), at.top());
        mark->raise();
        mark->show();
    };
    place(mark_, panel_->DEGER, onValue);
    place(toleranceMark_, panel_->TOLDEGER, onTolerance);
}

} // namespace mainwindow
