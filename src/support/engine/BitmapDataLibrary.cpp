/*
 * Makes picture data on demand and hands the same object to later callers with the same class
 * name. getBitmap goes through getBtimapData, so its bitmaps share those pixels too. deleteBtimap
 * and clear dispose the data as well as dropping the entry, which affects whoever still holds it.
 */
#include "support/engine/BitmapDataLibrary.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace velmorra {

BitmapDataLibrary& BitmapDataLibrary::instance() {
    return platform::Run::current().single<BitmapDataLibrary>();
}

std::shared_ptr<platform::BitmapData> BitmapDataLibrary::getBtimapData(std::string_view className) {
    if (const auto found = _bitmaps.find(className); found != _bitmaps.end()) {
        return found->second;
    }
    auto made = platform::AssetLibrary::instance().makeBitmapData(className);
    // A failed lookup is not stored, so the next request asks the asset library again, and the map
    // never holds null; the dispose calls rely on that.
    if (made) {
        _bitmaps.emplace(std::string(className), made);
    }
    return made;
}

std::shared_ptr<platform::Bitmap> BitmapDataLibrary::getBitmap(std::string_view className) {
    return std::make_shared<platform::Bitmap>(getBtimapData(className), false);
}

void BitmapDataLibrary::deleteBtimap(std::string_view className) {
    const auto found = _bitmaps.find(className);
    if (found == _bitmaps.end()) {
        return;
    }
    found->second->dispose();
    _bitmaps.erase(found);
}

void BitmapDataLibrary::clear() {
    for (const auto& [name, data] : _bitmaps) {
        data->dispose();
    }
    _bitmaps.clear();
}

}  // namespace velmorra
