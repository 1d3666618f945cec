// Any bytes as a printed SMD code: a value or a reason, never both; a refusal names the code quoted,
// on one line without a control character, however long the code; the value of an EIA-96 code (two
// digits and a letter other than R) is an E96 value.

#include "check.h"
#include "core/eseries.h"
#include "core/markedvalue.h"
#include "core/smdcode.h"
#include "core/text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const core::Reading<core::Decimal> reading = core::ReadSmdCode(code);
    require(reading.value.has_value() != !reading.refusal.empty(), "a code gives a value or a reason", code);
    if (!reading.value) {
        require(code.empty() || reading.refusal.find(core::Quoted(code)) != std::string::npos,
                "a refusal names the code", code);
        require(std::none_of(reading.refusal.begin(), reading.refusal.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
                "a refusal has no control character", code);
        require(reading.refusal.size() < 400, "a refusal quotes a long code cut", code);
        return 0;
    }
    require(size >= 1 && size <= 4, "codes are one to four characters", code);
    const bool eia = size == 3 && fuzzing::isDigit(code[0]) && fuzzing::isDigit(code[1]) &&
                     !fuzzing::isDigit(code[2]) && code[2] != 'R' && code[2] != 'r';
    if (eia) {
        const std::vector<core::Series> series = core::SeriesOf(*reading.value);
        require(std::find(series.begin(), series.end(), core::Series::E96) != series.end(),
                "an EIA-96 code gives an E96 value", code);
    }
    return 0;
}
