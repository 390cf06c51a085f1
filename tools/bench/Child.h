#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

/// What a finished program left: its exit status (-1 when it could not start or was stopped) and what it
/// wrote to standard output.
struct ChildResult {
    int status = -1;
    std::string output;
};

/// Runs a program with these arguments and extra `NAME=value` settings in its environment, and waits
/// for it; a program still running after `limit` is killed.
ChildResult runChild(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                     std::chrono::seconds limit);

}  // namespace bench
