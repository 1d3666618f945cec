// Any bytes as a value written by hand ("4k7", "4,7 kohm"): a value or a reason, never both; the
// value's own text reads back as the value; a code for four or five bands is exact (read back with a
// tolerance band, it is the value) or refused with a reason.

#include "check.h"
#include "core/bandcode.h"
#include "core/markedvalue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const core::Reading<core::Decimal> reading = core::ReadValueText(input);
    require(reading.value.has_value() != !reading.refusal.empty(), "a text gives a value or a reason", input);
    if (!reading.value)
        return 0;
    const core::Decimal ohms = *reading.value;
    require(core::SignificantDigits(ohms) <= core::MaxValueDigits, "at most the digits a value may have",
            input);
    const std::string text = core::OhmsText(ohms);
    require(core::ReadValueText(text).value == ohms, "the value's own text reads back as the value", text);

    for (const int count : {4, 5}) {
        const core::Reading<std::vector<core::BandColour>> code = core::BandsForValue(ohms, count);
        require(code.value.has_value() != !code.refusal.empty(), "a code or a reason", text);
        if (!code.value)
            continue;
        require(int(code.value->size()) == count - 1, "the digit bands and the multiplier", text);
        std::vector<core::BandColour> bands = *code.value;
        bands.push_back(core::BandColour::Gold);
        const core::Reading<core::MarkedValue> back = core::ReadBands(bands);
        require(back.value && back.value->ohms == ohms, "the code reads back as the value", text);
    }
    return 0;
}
