#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/RenderDevice.h"

namespace platform {

/// The pixels of a picture, shared by every bitmap that shows it. Its size is in scene pixels: a picture
/// baked at twice its size (`bakedScale` 2) from a 100 by 60 drawing is 100 by 60 here. The device's
/// textures are made on first draw, one for each halving asked for, and kept until the stage's shelf
/// finds the picture idle.
class BitmapData {
  public:
    /// `source` holds the baked picture's pixel size.
    BitmapData(ImageSource source, double bakedScale = 1.0);
    /// Solid pixels of one colour (ARGB 0xAARRGGBB), for plain pictures made in code.
    static std::shared_ptr<BitmapData> filled(int width, int height, std::uint32_t argb);

    double width() const { return _source.width / _bakedScale; }
    double height() const { return _source.height / _bakedScale; }
    double bakedScale() const { return _bakedScale; }
    const ImageSource& source() const { return _source; }

    /// The device texture halved `halvings` times (0..kMaxHalvings), made now when missing; null when the
    /// device cannot read the source or after `dispose`.
    const Texture* texture(RenderDevice& device, int halvings);
    /// Tells the device that the texture halved `halvings` times will soon be wanted, so that it can read
    /// the picture ahead of the frame that shows it; nothing once the texture is made. False when the
    /// device would not take it (yet): it may be asked again.
    bool prepare(RenderDevice& device, int halvings);
    /// Frees the pixels and textures; the bitmap draws nothing from then on.
    void dispose();
    /// Frees the textures alone; the next draw makes them again.
    void releaseTextures();
    bool disposed() const { return _disposed; }

    static constexpr int kMaxHalvings = 4;

  private:
    friend class TextureShelf;

    /// Forgets the textures of another device.
    void useDevice(RenderDevice& device);
    static std::size_t levelOf(int halvings);

    ImageSource _source;
    double _bakedScale;
    bool _disposed = false;
    RenderDevice* _device = nullptr;
    std::array<std::shared_ptr<Texture>, kMaxHalvings + 1> _textures;
    std::array<bool, kMaxHalvings + 1> _failed{};
    /// Where the stage's shelf keeps this picture, or -1 when it is not on the shelf.
    std::int64_t _shelfSlot = -1;
};

}  // namespace platform
