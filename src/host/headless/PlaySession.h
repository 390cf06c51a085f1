#pragma once

#include <string>

#include "host/headless/PlayCommand.h"

namespace host {

class HeadlessHost;

/// Runs play commands on a headless game and gives each one's answer line: "ok", a JSON value, or
/// "error: " and why.
class PlaySession {
  public:
    explicit PlaySession(HeadlessHost& host) : _host(host) {}

    std::string run(const PlayCommand& command);
    /// Reads and runs one line; blank lines and comments answer nothing ("").
    std::string runLine(std::string_view line);

    static bool isError(const std::string& answer) { return answer.starts_with("error: "); }

  private:
    std::string until(const PlayCommand& command);

    HeadlessHost& _host;
};

}  // namespace host
