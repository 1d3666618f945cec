#include "mainwindow/bandkeys.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/candidates.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "core/bandcounts.h"
#include "core/candidates.h"
#include "core/colours.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace mainwindow {
namespace {

using core::BandColour;
using core::BandRole;

// What a screen reader is told of the outlined band.
const char* const CurrentSpoken = "Tuşla girilecek bant";

std::string_view captionOf(int count, int band) {
    return count == 4 ? core::PickerCaptions[std::size_t(band)] : core::BandCaption(count, band);
}

std::string_view roleWord(BandRole role) {
    switch (role) {
    case BandRole::Digit:
        return "rakam";
    case BandRole::Multiplier:
        return "çarpan";
    case BandRole::Tolerance:
        return "tolerans";
    case BandRole::TemperatureCoefficient:
        return "sıcaklık katsayısı";
    }
    return {};
}

// The colour a key's character stands for: a digit the colour of that digit, "a" gold, "g" silver,
// "p" pink, in either case.
std::optional<BandColour> colourOfCharacter(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        for (int k = 0; k < core::BandColourCount; ++k)
            if (core::MeaningOf(BandColour(k)).digit == c.digitValue())
                return BandColour(k);
        return std::nullopt;
    }
    switch (c.toLower().unicode()) {
    case 'a':
        return BandColour::Gold;
    case 'g':
        return BandColour::Silver;
    case 'p':
        return BandColour::Pink;
    default:
        return std::nullopt;
    }
}

bool isTextBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
}

} // namespace

BandKeys::BandKeys(ValuePanel* panel, ValueModel* model, BandCounts* counts, Candidates* candidates)
    : QObject(panel), panel_(panel), model_(model), counts_(counts), candidates_(candidates) {
    setObjectName(QStringLiteral("BandKeys"));
    panel_->window()->installEventFilter(this);
    connect(model_, &ValueModel::changed, this, [this] {
        if (!changing_)
            followChange();
    });
}

BandKeys::Key BandKeys::kindOf(const QKeyEvent* key, std::optional<BandColour>* colour) const {
    if (!panel_->isVisible() || isTextBox(QApplication::focusWidget()))
        return Key::None;
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return Key::None;
    if (key->key() == Qt::Key_Backspace)
        return Key::Back;
    if (key->key() == Qt::Key_Escape) {
        // An open picker is closed by Escape first, as the candidates have it (candidates.h).
        const bool open = std::any_of(panel_->RENKFR1.begin(), panel_->RENKFR1.end(),
                                      [](const controls::Frame* picker) { return !picker->isHidden(); });
        return !typing_ || open || counts_->pickerOpen() ? Key::None : Key::Escape;
    }
    const QString text = key->text();
    if (text.size() != 1)
        return Key::None;
    if (text.front() == QLatin1Char('/'))
        return Key::Slash;
    *colour = colourOfCharacter(text.front());
    return *colour ? Key::Colour : Key::None;
}

bool BandKeys::eventFilter(QObject* watched, QEvent* event) {
    // The event first: the window's last events come here while the panel is being taken apart.
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) ||
        watched != panel_->window())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    std::optional<BandColour> colour;
    const Key kind = kindOf(key, &colour);
    if (kind == Key::None)
        return false;
    // Taken here, so that no shortcut of the window takes it first.
    key->accept();
    if (event->type() == QEvent::KeyPress)
        act(kind, colour);
    return true;
}

void BandKeys::act(Key kind, std::optional<BandColour> colour) {
    const bool slash = slash_;
    slash_ = false;
    const int count = model_->count();
    switch (kind) {
    case Key::None:
        return;
    case Key::Slash:
        if (current_ == 0 || model_->band(current_ - 1).empty())
            candidates_->refuse("Aday renk için önce bandın kendi rengini girin.");
        else
            slash_ = true;
        break;
    case Key::Back: {
        const int band = std::max(current_ - 1, 0);
        clearBand(band);
        current_ = band;
        break;
    }
    case Key::Escape:
        clearPanel();
        current_ = 0;
        break;
    case Key::Colour:
        if (slash) {
            addCandidate(current_ - 1, *colour);
            break;
        }
        if (current_ >= count) {
            // The part is read: the next begins.
            if (const auto why = refusalOf(0, *colour)) {
                candidates_->refuse(*why);
                break;
            }
            clearPanel();
            current_ = 0;
        }
        if (const auto why = refusalOf(current_, *colour)) {
            candidates_->refuse(*why);
            break;
        }
        setBand(current_, *colour);
        ++current_;
        break;
    }
    typing_ = true;
    showCurrent(true);
}

std::optional<std::string> BandKeys::refusalOf(int band, BandColour colour) const {
    const int count = model_->count();
    const BandRole role = core::BandRoles(count)[std::size_t(band)];
    const std::string head =
        std::string(captionOf(count, band)) + ": " + std::string(core::BandColourName(colour));
    if (!core::RoleValueText(role, colour))
        return head + " " + std::string(roleWord(role)) + " olamaz.";
    // The four-band pickers offer fewer: no pink, and no orange or yellow tolerance.
    if (count == 4 && (colour == BandColour::Pink ||
                       !core::SwatchAt(core::SwatchIndex(band, core::BandColourColumn(colour))).shown))
        return head + " 4 bantta yok; 5 ya da 6 bantta seçilir.";
    return std::nullopt;
}

void BandKeys::setBand(int band, BandColour colour) {
    changing_ = true;
    if (model_->count() == 4) {
        clickFourBand(band, colour);
    } else {
        std::vector<ValueModel::Band> bands = model_->bands();
        bands[std::size_t(band)] = {colour};
        model_->change(std::move(bands));
    }
    changing_ = false;
}

// As the companion reads "2/3": the band is KIRMIZI ya da TURUNCU.
void BandKeys::addCandidate(int band, BandColour colour) {
    if (const auto why = refusalOf(band, colour)) {
        candidates_->refuse(*why);
        return;
    }
    std::vector<ValueModel::Band> bands = model_->bands();
    ValueModel::Band& held = bands[std::size_t(band)];
    const std::string caption(captionOf(model_->count(), band));
    if (std::find(held.begin(), held.end(), colour) != held.end()) {
        candidates_->refuse(caption + " zaten " + std::string(core::BandColourName(colour)) + " tutuyor.");
        return;
    }
    if (int(held.size()) >= core::MaxCandidates) {
        candidates_->refuse("En çok " + std::to_string(core::MaxCandidates) + " aday renk olur.");
        return;
    }
    held.push_back(colour);
    changing_ = true;
    model_->change(std::move(bands));
    changing_ = false;
}

void BandKeys::clearBand(int band) {
    std::vector<ValueModel::Band> bands = model_->bands();
    if (bands[std::size_t(band)].empty())
        return;
    bands[std::size_t(band)].clear();
    changing_ = true;
    if (model_->count() == 4) {
        // Only the panel's reset empties a band value text; the other bands take their colours again
        // by the panel's own click, and their candidates after it.
        panel_->reset();
        for (int k = 0; k < 4; ++k)
            if (!bands[std::size_t(k)].empty())
                clickFourBand(k, bands[std::size_t(k)].front());
        if (std::any_of(bands.begin(), bands.end(), [](const ValueModel::Band& b) { return b.size() > 1; }))
            model_->change(std::move(bands));
    } else {
        model_->change(std::move(bands));
    }
    changing_ = false;
}

void BandKeys::clearPanel() {
    changing_ = true;
    panel_->reset();
    changing_ = false;
}

// The panel's own click on the band's swatch sets the band of every open picker: for that moment only
// the band's picker is open. The pickers open before are open again after it, and the focus where it
// was.
void BandKeys::clickFourBand(int band, BandColour colour) {
    std::array<bool, core::PickerCount> open{};
    const QPointer<QWidget> focused = QApplication::focusWidget();
    for (int k = 0; k < core::PickerCount; ++k) {
        open[std::size_t(k)] = !panel_->RENKFR1[std::size_t(k)]->isHidden();
        panel_->RENKFR1[std::size_t(k)]->setVisible(k == band);
    }
    panel_->PIC_Click(core::SwatchIndex(band, core::BandColourColumn(colour)));
    for (int k = 0; k < core::PickerCount; ++k)
        panel_->RENKFR1[std::size_t(k)]->setVisible(open[std::size_t(k)]);
    if (focused != nullptr && focused->isVisible() && QApplication::focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

// The mouse, the count menu or "DEĞERiNi BUL" changed the bands: no outline until the next key, and
// the current band the first without a colour.
void BandKeys::followChange() {
    slash_ = false;
    typing_ = false;
    showCurrent(false);
    const auto& bands = model_->bands();
    current_ =
        int(std::find_if(bands.begin(), bands.end(), [](const ValueModel::Band& b) { return b.empty(); }) -
            bands.begin());
}

void BandKeys::showCurrent(bool shown) {
    for (const QPointer<controls::Label>& target : outlined_)
        if (target != nullptr)
            target->setOutlined(false);
    outlined_.clear();
    if (!shown || current_ >= model_->count())
        return;
    controls::Label* target = nullptr;
    if (model_->count() == 4)
        target = panel_->bands()[std::size_t(current_)];
    else if (current_ < int(counts_->bandTargets().size()))
        target = counts_->bandTargets()[std::size_t(current_)];
    if (target == nullptr)
        return;
    target->setOutlined(true, QString::fromUtf8(CurrentSpoken));
    outlined_.emplace_back(target);
}

} // namespace mainwindow
