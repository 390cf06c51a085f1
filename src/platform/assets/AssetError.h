#pragma once

#include <stdexcept>

namespace platform {

/// A broken or missing asset. The message names the file (with the line, where there is one) and the
/// symbol, so that whoever reads it knows what to mend.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
