#include "platform/display/TextMeasures.h"

namespace platform {

double TextMeasures::measure(const FontEngine& engine, const Font& font, int pixelSize,
                             std::string_view text) {
    // The engine's address stands for its metrics; a separator that no text holds keeps the parts apart.
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(&engine)) + '\x1F' + font.family +
                      '\x1F' + (font.bold ? 'b' : 'r') + std::to_string(pixelSize) + '\x1F';
    key.append(text);
    if (const auto found = _widths.find(key); found != _widths.end()) {
        return found->second;
    }
    if (_widths.size() >= kMostKept) {
        _widths.clear();
    }
    const double width = engine.measure(font, pixelSize, text);
    _widths.emplace(std::move(key), width);
    return width;
}

}  // namespace platform
