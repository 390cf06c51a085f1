/*
 * Lays rows out as plain text in two passes: the first finds each column's widest cell, the second
 * pads to those widths, adds the verdict and counts failures for the closing line.
 */
#include "Table.h"

#include <algorithm>
#include <array>

namespace bench {

namespace {

constexpr std::size_t kGap = 2;

// The width must be at least the text's length, because the subtraction is unsigned and would
// wrap.
std::string padded(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size() + kGap, ' ');
}

}  // namespace

std::string tableOf(const std::vector<Row>& rows) {
    // Starts from the lengths of the three headings, so short cells cannot make a column narrower
    // than its title.
    std::array<std::size_t, 3> widths{4, 8, 5};
    for (const Row& row : rows) {
        widths[0] = std::max(widths[0], row.what.size());
        widths[1] = std::max(widths[1], row.figure.size());
        widths[2] = std::max(widths[2], row.limit.size());
    }
    std::string text =
        padded("What", widths[0]) + padded("Measured", widths[1]) + padded("Limit", widths[2]) + "\n";
    int failures = 0;
    for (const Row& row : rows) {
        text += padded(row.what, widths[0]) + padded(row.figure, widths[1]) + padded(row.limit, widths[2]) +
                (row.holds ? "pass" : "FAIL") + "\n";
        failures += row.holds ? 0 : 1;
    }
    text += failures == 0 ? "all rows hold\n"
                          : std::to_string(failures) + " of " + std::to_string(rows.size()) + " rows fail\n";
    return text;
}

}  // namespace bench
