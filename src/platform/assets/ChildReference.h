#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A nested symbol as a clip places it: the symbol, and the frame a nested clip is put on. The clip's
/// children are made through the library by the text of `encode`, so the start frame travels with the
/// symbol's name.
struct ChildReference {
    std::string symbol;
    std::string frame;  ///< a number or a label; empty: the clip plays from frame 1
    bool play = false;  ///< with `frame`: play on from it rather than stop there

    std::string encode() const;
    static ChildReference decode(std::string_view text);
};

}  // namespace platform
