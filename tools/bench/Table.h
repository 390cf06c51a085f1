#pragma once

#include <string>
#include <vector>

namespace bench {

/// One line of the benchmark's verdict: what was measured, the figure, the limit, and whether it holds.
struct Row {
    std::string what;
    std::string figure;
    std::string limit;
    /// False also when the figure could not be measured.
    bool holds = false;
};

/// The rows as an aligned text table, ending with a line that counts the failures.
std::string tableOf(const std::vector<Row>& rows);

}  // namespace bench
