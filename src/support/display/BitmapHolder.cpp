/*
 * Keeps one inner bitmap for life; the constructor and later changes go through setBitmapData,
 * which swaps its data and adds it to or removes it from the holder.
 */
#include "support/display/BitmapHolder.h"

#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace velmorra {

BitmapHolder::BitmapHolder(std::shared_ptr<platform::BitmapData> data)
    : _bitmap(std::make_shared<platform::Bitmap>()) {
    setBitmapData(std::move(data));
}

BitmapHolder::~BitmapHolder() = default;

const std::shared_ptr<platform::BitmapData>& BitmapHolder::bitmapData() const {
    return _bitmap->bitmapData();
}

void BitmapHolder::setBitmapData(std::shared_ptr<platform::BitmapData> data) {
    if (!data) {
        _bitmap->setBitmapData(nullptr);
        removeChild(*_bitmap);
        return;
    }
    _bitmap->setSmoothing(true);
    // Half the size to the left and up puts the middle on the holder's origin: a 64 by 48 picture
    // goes to (-32, -24).
    _bitmap->setPosition(-platform::toInt32(data->width() / 2.0), -platform::toInt32(data->height() / 2.0));
    _bitmap->setBitmapData(std::move(data));
    addChild(_bitmap);
}

}  // namespace velmorra
