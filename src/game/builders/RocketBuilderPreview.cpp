// The shop's preview of the installed rocket.

#include "game/builders/RocketBuilder.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace velmorra {

namespace {
// Symbol and position repeat those of the flight's assembly; change them together or the preview
// no longer matches the rocket.
constexpr const char* kJointSymbol = "assets.JointBmp";
constexpr double kJointX = -15.0;  // px, the joint picture's top-left corner
constexpr double kJointY = -2.0;
}  // namespace

std::shared_ptr<platform::DisplayObjectContainer> RocketBuilder::createRocketImage() {
    auto image = std::make_shared<platform::Sprite>();
    image->setMouseEnabled(false);
    image->setMouseChildren(false);
    if (auto joint = platform::AssetLibrary::instance().create(kJointSymbol)) {
        joint->setPosition(kJointX, kJointY);
        image->addChild(joint);
    }
    // The clips are made for this picture and not stored in `state()`, so opening the shop leaves
    // a flight's record alone. Boosters come back null when none are installed.
    for (const ClipPtr& part :
         {_createBoosters(), _createHead(), _createFins(), _createBody(), _createFinM(), _createEngines()}) {
        if (!part) {
            continue;
        }
        _removePoints(*part);
        // Paired parts carry markers inside their sides, so clearing the pair alone would leave
        // them visible.
        for (const char* side : {"left", "right"}) {
            if (auto half = part->child<platform::MovieClip>(side)) {
                _removePoints(*half);
            }
        }
        image->addChild(part);
    }
    return image;
}

}  // namespace velmorra
