// Any bytes as the list's file: rows or a reason, never both; rows read are sorted, within the
// list's bounds, one row a marking, and written again they read back as the same text; every row's
// cells, copied lines and CSV are made without a fault.

#include "check.h"
#include "core/partlist.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const core::Reading<std::vector<core::ListRow>> read = core::ReadListFile(text);
    require(read.value.has_value() != !read.refusal.empty(), "a file gives rows or a reason", text);
    if (!read.value)
        return 0;
    const std::vector<core::ListRow>& rows = *read.value;
    require(rows.size() <= core::MaxListRows, "at most the rows a list holds", text);
    require(std::is_sorted(rows.begin(), rows.end(), core::RowBefore), "rows are sorted", text);
    require(std::adjacent_find(rows.begin(), rows.end(), core::SameMarking) == rows.end(),
            "one row a marking", text);
    const std::string written = core::ListFileText(rows);
    require(written.size() <= core::MaxListFileBytes, "written within the largest file read", text);
    const core::Reading<std::vector<core::ListRow>> again = core::ReadListFile(written);
    require(again.value && core::ListFileText(*again.value) == written, "the rows read back as written",
            text);
    core::TabSeparatedRows(rows, true);
    core::CsvRows(rows);
    return 0;
}
