#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Data tables given to this run in place of the ones compiled into the program (a test driver's own
/// challenges, say). Game code reads its tables through `table`, which falls back to the embedded
/// bytes. Reached as `Run::current().single<TableOverrides>()`.
class TableOverrides {
  public:
    void set(const std::string& name, std::string bytes) { _tables[name] = std::move(bytes); }

    /// The bytes of the table `name` ("challenges.xml"): the override when there is one, else the
    /// embedded table, else empty. They last while the run does.
    std::string_view table(std::string_view name) const;

  private:
    std::map<std::string, std::string, std::less<>> _tables;
};

}  // namespace platform
