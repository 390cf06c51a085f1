#pragma once

#include <stdexcept>

namespace bake {

/// A broken asset: the message names the file and, where known, the line and the symbol.
class BakeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bake
