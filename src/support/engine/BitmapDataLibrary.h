#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace velmorra {

/// The run's cache of picture data by the asset's class name ("assets.bg.GroundMarsImg"): each picture
/// is made once and shared by everything that shows it, until its entry is deleted or the cache is
/// cleared, which frees the pixels. The game screen clears it when it is left.
class BitmapDataLibrary {
  public:
    static BitmapDataLibrary& instance();

    /// The cached data, made from the asset library on first request; null for a name it lacks.
    std::shared_ptr<platform::BitmapData> getBtimapData(std::string_view className);
    /// A new bitmap, smoothing off, over the cached data; the caller's to keep.
    std::shared_ptr<platform::Bitmap> getBitmap(std::string_view className);
    /// Frees the entry's pixels and forgets it; nothing when there is no entry.
    void deleteBtimap(std::string_view className);
    void clear();

  private:
    std::map<std::string, std::shared_ptr<platform::BitmapData>, std::less<>> _bitmaps;
};

}  // namespace velmorra
