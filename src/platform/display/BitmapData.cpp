/*
 * Holds a picture's pixels and makes its device textures on demand, one slot per halving level.
 * Drawing and reading ahead both go through useDevice first, which drops what was made for another
 * device, then pick their slot with levelOf. A failed creation is remembered, so later draws don't
 * repeat it until releaseTextures clears the marks.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>

namespace platform {

// A scale of zero or less becomes 1, since width() and height() divide by it.
BitmapData::BitmapData(ImageSource source, double bakedScale)
    : _source(std::move(source)), _bakedScale(bakedScale > 0.0 ? bakedScale : 1.0) {}

std::shared_ptr<BitmapData> BitmapData::filled(int width, int height, std::uint32_t argb) {
    constexpr std::size_t kChannels = 4;
    ImageSource source;
    source.width = std::max(0, width);
    source.height = std::max(0, height);
    // Turns ARGB into bytes in R, G, B, A order: 0x80FF0000 gives FF, 00, 00, 80.
    const std::uint8_t pixel[kChannels] = {
        static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
        static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    source.rgba.reserve(static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) *
                        kChannels);
    for (int i = 0; i < source.width * source.height; ++i) {
        source.rgba.insert(source.rgba.end(), pixel, pixel + kChannels);
    }
    return std::make_shared<BitmapData>(std::move(source));
}

const Texture* BitmapData::texture(RenderDevice& device, int halvings) {
    if (_disposed) {
        return nullptr;
    }
    useDevice(device);
    const auto level = levelOf(halvings);
    if (!_textures[level] && !_failed[level]) {
        _textures[level] = device.createTexture(_source, static_cast<int>(level));
        _failed[level] = !_textures[level];
    }
    return _textures[level].get();
}

bool BitmapData::prepare(RenderDevice& device, int halvings) {
    if (_disposed) {
        return true;
    }
    useDevice(device);
    const auto level = levelOf(halvings);
    // A failed level also counts as settled, so the caller stops asking.
    if (_textures[level] || _failed[level]) {
        return true;
    }
    return device.prepareTexture(_source, static_cast<int>(level));
}

void BitmapData::releaseTextures() {
    _textures = {};
    _failed = {};
}

void BitmapData::useDevice(RenderDevice& device) {
    if (_device != &device) {
        releaseTextures();
        _device = &device;
    }
}

std::size_t BitmapData::levelOf(int halvings) {
    return static_cast<std::size_t>(std::clamp(halvings, 0, kMaxHalvings));
}

void BitmapData::dispose() {
    _disposed = true;
    _textures = {};
    // clear() alone keeps the capacity; the next call asks for the memory back.
    _source.rgba.clear();
    _source.rgba.shrink_to_fit();
}

}  // namespace platform
