// The tile of a challenge in a challenge list window: its marks follow the lasting state, and its
// click, pointer-over and pointer-out reach the functions the list gave.
#include "info/challenges/BaseChallenge.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {

namespace {
constexpr const char* kIconPrefix = "lib.chicons.";
}  // namespace

std::shared_ptr<platform::DisplayObject> BaseChallenge::createTypeImage() const {
    // An empty image name means no icon; a null is also returned when the library cannot create
    // the clip.
    if (_typeImage.empty()) {
        return nullptr;
    }
    auto icon = platform::AssetLibrary::instance().create(kIconPrefix + _typeImage);
    if (icon) {
        // Centred on the holder's origin.
        const auto bounds = icon->getBounds(*icon);
        // Uses the icon's own bounds, since its drawing need not start at its origin. With x = -10
        // and width 40 the position is 10 - 20 = -10, so the drawing runs from -20 to 20.
        icon->setPosition(-bounds.x - bounds.width / 2, -bounds.y - bounds.height / 2);
    }
    return icon;
}

std::shared_ptr<platform::MovieClip> BaseChallenge::tileMark(const char* markName) const {
    // Null before a tile is bound or when the clip has no such child; callers then leave that mark
    // out.
    return _image ? _image->child<platform::MovieClip>(markName) : nullptr;
}

// At most one mark shows, because each tests for a different state; an open challenge shows none.
// Must run after a state change for the tile to follow, as buy does.
void BaseChallenge::showTileMarks() {
    if (auto mark = tileMark("wasCompleted")) {
        mark->setVisible(state == STATE_COMPLETE);
    }
    if (auto mark = tileMark("wasBought")) {
        mark->setVisible(state == STATE_BOUGHT);
    }
    if (auto cover = tileMark("cover")) {
        cover->setVisible(state == STATE_CLOSED);
    }
}

void BaseChallenge::activateImage(platform::DisplayObjectContainer& window, const TileAction& click,
                                  const TileAction& over, const TileAction& out) {
    if (!_image) {
        // The list's clip is found by the challenge's id and then kept. Without such a child the
        // method ends here, with no listener and no callback stored.
        _image = window.child<platform::MovieClip>(_id);
        if (!_image) {
            return;
        }
        // Pointer events then target the tile as a whole instead of the marks and texts inside it.
        _image->setMouseChildren(false);
        auto holder = _image->child<platform::DisplayObjectContainer>("imgHolder");
        // Filled only while empty, so an icon already in the holder is not covered by a second
        // one.
        if (holder && holder->numChildren() == 0) {
            if (auto icon = createTypeImage()) {
                holder->addChild(icon);
            }
        }
    }
    if (auto cover = tileMark("cover")) {
        cover->setMouseEnabled(false);
    }
    if (auto title = _image->child<platform::TextField>("nameTxt")) {
        title->setText(name);
    }
    showTileMarks();
    // A null click leaves the slot as it is, so an action set earlier by activateOnOpenCallback
    // survives.
    if (click) {
        _callback = click;
    }
    // Needs the challenge to be owned by a shared_ptr; otherwise this throws std::bad_weak_ptr.
    const auto self = shared_from_this();
    if (over) {
        _onOver = over;
        _image->addEventListener(platform::TouchEvent::MOUSE_OVER, self, &BaseChallenge::onTileOver);
    }
    if (out) {
        _onLeave = out;
        _image->addEventListener(platform::TouchEvent::MOUSE_OUT, self, &BaseChallenge::onTileOut);
    }
    // Added even without a click function, because the slot may be filled later; onTileClick tests
    // it.
    _image->addEventListener(platform::TouchEvent::CLICK, self, &BaseChallenge::onTileClick);
}

void BaseChallenge::deactivateImage() {
    if (_image) {
        _image->removeEventListener(platform::TouchEvent::CLICK, this, &BaseChallenge::onTileClick);
        _image->removeEventListener(platform::TouchEvent::MOUSE_OVER, this, &BaseChallenge::onTileOver);
        _image->removeEventListener(platform::TouchEvent::MOUSE_OUT, this, &BaseChallenge::onTileOut);
    }
    // Also drops an action waiting for the opening, since both uses share this slot. The over and
    // out functions stay stored, but their listeners are gone.
    _callback = nullptr;
}

void BaseChallenge::onTileClick(platform::Event& event) {
    if (_callback && state != STATE_CLOSED) {
        // A copy, because the action may call deactivateImage and so clear the slot while it is
        // still running.
        const TileAction callback = _callback;
        callback(*this, &event);
    }
}

void BaseChallenge::onTileOver(platform::Event& event) {
    if (_onOver) {
        _onOver(*this, &event);
    }
}

void BaseChallenge::onTileOut(platform::Event& event) {
    if (_onLeave) {
        _onLeave(*this, &event);
    }
}

}  // namespace velmorra
