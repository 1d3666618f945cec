// The core's conversions and calculations, each beside the bound it is held against in the same
// run: NumberToText against std::to_chars with 15 significant digits, TextToNumber against
// std::from_chars. ValueFromBands and ColoursFromValue have no bound of their own; one call of
// either should stay well under a microsecond, since a window runs it on every click.
//
// Every benchmark cycles through a fixed table of inputs like those the windows produce, so that
// neither branch prediction nor a constant-folding compiler sees the same input every time.

#include "core/core.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Steps through a table one entry per call, wrapping at its end.
template <class T> class Cycle {
public:
    explicit Cycle(const std::vector<T>& items) : items_(items) {}
    const T& next() {
        const T& item = items_[at_];
        if (++at_ == items_.size())
            at_ = 0;
        return item;
    }

private:
    const std::vector<T>& items_;
    std::size_t at_ = 0;
};

// Numbers as the calculations write them: scaled band values, quotients shown beside a unit, typed
// entries read back.
constexpr double PlainNumbers[] = {
    4.7, 0.33,    47000, 99000000000, 9999999.999999, 1000,     4.75, 1.001,           999.999, 0.01,
    2.2, 1000000, 0,     470,         1.05,           47000000, 10,   1000000000000.0, 0.1,     -15000};

// Band and typed texts that are read as numbers: the pickers' band texts, typed entries of 1 to 13
// digits, and the texts NumberToText writes (added from the numbers below).
constexpr const char* PlainTexts[] = {
    "4",        "47",      "-1",    "-2",      "0.5",         "0.25",          "0.05",
    "04",       "4700",    "47000", "4.7",     "0.33",        "99000000000",   "9999999.999999",
    "1.0005",   "2200000", "475",   "1000000", "47000000000", "9999999999999", "1000000000000",
    "12345678", "100",     ""};

// The numbers, with products and quotients that are not exact in binary (47 x 0.1 is not 4.7), so
// that the rounding to 15 digits has work to do.
const std::vector<double>& numbers() {
    static const std::vector<double> values = [] {
        std::vector<double> v(std::begin(PlainNumbers), std::end(PlainNumbers));
        for (const double computed :
             {47 * core::Power(10, -1), 33 * core::Power(10, -2), 4700 / 1000.0, 9999999999999 / 1000000.0,
              1000.5 / 1000, 22 * core::Power(10, 5) / 1000000, 999999 / 1000.0, 68 * core::Power(10, -2)})
            v.push_back(computed);
        return v;
    }();
    return values;
}

const std::vector<std::string>& numberTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t(std::begin(PlainTexts), std::end(PlainTexts));
        for (const double number : numbers())
            t.push_back(core::NumberToText(number));
        return t;
    }();
    return texts;
}

struct Bands {
    std::string band1, band2, multiplier, tolerance;
};

// The band texts the four pickers offer (and the empty text of a band not chosen yet), combined by
// walking each picker's texts with a stride prime to their count (11, 11, 13 and 9), so that
// consecutive calls differ in every band.
const std::vector<Bands>& bandChoices() {
    static const std::vector<Bands> choices = [] {
        std::vector<std::vector<std::string>> offered(core::PickerCount, std::vector<std::string>{""});
        for (int index = 0; index < core::SwatchCount; ++index) {
            const core::SwatchEntry swatch = core::SwatchAt(index);
            if (swatch.shown && swatch.bandText)
                offered[core::SwatchPicker(index)].push_back(*swatch.bandText);
        }
        std::vector<Bands> c;
        std::size_t a = 0, b = 0, m = 0, t = 0;
        for (int i = 0; i < 4096; ++i) {
            c.push_back({offered[0][a], offered[1][b], offered[2][m], offered[3][t]});
            a = (a + 3) % offered[0].size();
            b = (b + 7) % offered[1].size();
            m = (m + 5) % offered[2].size();
            t = (t + 2) % offered[3].size();
        }
        return c;
    }();
    return choices;
}

// Typed entries of every length the box takes, with and without a third significant digit, and a
// few that are not numbers at all.
const std::vector<std::string>& entries() {
    static const std::vector<std::string> e = {
        "4700",          "4705",          "4750",    "470",       "475",
        "100",           "1000",          "1050",    "2200000",   "47000000000",
        "1000000000000", "9999999999999", "1",       "33",        "680",
        "12345",         "220000",        "3300000", "56",        "82000",
        "1500",          "39000000",      "270",     "120000000", "4",
        "9100",          "abc",           ""};
    return e;
}

void NumberToText(benchmark::State& state) {
    Cycle<double> input(numbers());
    for (auto _ : state) {
        std::string text = core::NumberToText(input.next());
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}

void ToCharsPrecision15(benchmark::State& state) {
    Cycle<double> input(numbers());
    char buffer[64];
    for (auto _ : state) {
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, input.next(), std::chars_format::general, 15);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void TextToNumber(benchmark::State& state) {
    Cycle<std::string> input(numberTexts());
    for (auto _ : state) {
        double number = core::TextToNumber(input.next());
        benchmark::DoNotOptimize(number);
    }
    state.SetItemsProcessed(state.iterations());
}

void FromChars(benchmark::State& state) {
    Cycle<std::string> input(numberTexts());
    for (auto _ : state) {
        const std::string& text = input.next();
        double number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        benchmark::DoNotOptimize(number);
    }
    state.SetItemsProcessed(state.iterations());
}

void ValueFromBands(benchmark::State& state) {
    Cycle<Bands> input(bandChoices());
    for (auto _ : state) {
        const Bands& bands = input.next();
        core::BandsValue value =
            core::ValueFromBands(bands.band1, bands.band2, bands.multiplier, bands.tolerance);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}

void ColoursFromValue(benchmark::State& state) {
    Cycle<std::string> input(entries());
    for (auto _ : state) {
        core::ValueColours colours = core::ColoursFromValue(input.next());
        benchmark::DoNotOptimize(colours);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(NumberToText);
BENCHMARK(ToCharsPrecision15);
BENCHMARK(TextToNumber);
BENCHMARK(FromChars);
BENCHMARK(ValueFromBands);
BENCHMARK(ColoursFromValue);

BENCHMARK_MAIN();
