// Any bytes as the colour names of direnc-kod's "deger", split at blanks: every name is read as a
// colour or refused; a colour's own name reads back as it; the bands give a value or a reason, never
// both; a value's range holds the value; the other end reads as the bands reversed.

#include "check.h"
#include "core/bandcode.h"
#include "core/markedvalue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<core::BandColour> bands;
    bool allColours = true;
    while (!input.empty()) {
        const std::size_t blank = input.find(' ');
        const std::string_view name = input.substr(0, blank);
        input = blank == std::string_view::npos ? std::string_view() : input.substr(blank + 1);
        const core::Reading<core::BandColour> colour = core::ReadColourName(name);
        require(colour.value.has_value() != !colour.refusal.empty(), "a name gives a colour or a reason",
                name);
        if (!colour.value) {
            allColours = false;
            continue;
        }
        require(core::ReadColourName(core::BandColourName(*colour.value)).value == colour.value,
                "a colour's own name reads back as the colour", name);
        bands.push_back(*colour.value);
    }
    if (!allColours)
        return 0;

    const core::Reading<core::MarkedValue> reading = core::ReadBands(bands);
    require(reading.value.has_value() != !reading.refusal.empty(), "the bands give a value or a reason");
    if (!reading.value)
        return 0;
    const std::string text = core::MarkedValueText(*reading.value);
    require(reading.value->tolerance.has_value() == (bands.size() >= 3), "a tolerance from three bands on",
            text);
    require(reading.value->temperatureCoefficient.has_value() == (bands.size() == 6),
            "a temperature coefficient on six bands only", text);
    if (const std::optional<core::ValueRange> range = core::RangeOf(*reading.value))
        require(core::Compare(range->low, reading.value->ohms) <= 0 &&
                    core::Compare(reading.value->ohms, range->high) <= 0,
                "the range holds the value", text);
    else
        require(!reading.value->tolerance, "every value with a tolerance has a range", text);

    const core::OtherEnd otherEnd = core::ReadFromTheOtherEnd(bands);
    if (bands.size() >= 4) {
        const std::vector<core::BandColour> backwards(bands.rbegin(), bands.rend());
        require(otherEnd.reversed == core::ReadBands(backwards).value, "the other end is the bands reversed",
                text);
    } else {
        require(!otherEnd.reversed, "one and three bands have no other end", text);
    }
    return 0;
}
