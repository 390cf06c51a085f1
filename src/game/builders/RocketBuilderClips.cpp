/*
 * Makes the part clips that both the flight's assembly and the shop's preview put together. The
 * name of the asset is built from the installed part's picture name and, for fins, engines and
 * boosters, from the image type of the part they are attached to. Every call makes new clips, so
 * the two users can strip markers or change frames without touching each other's.
 */
#include <string>

#include "game/builders/RocketBuilder.h"
#include "game/builders/RocketDestruction.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/NumberText.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {

namespace {

// Must stay equal to the prefix used by the assembly, which reads the same markers as vertices.
constexpr const char* kMarkerPrefix = "point";

std::string imageOf(const std::shared_ptr<BasePart>& part) {
    return part ? part->imageSub : std::string();
}

std::string imgTypeOf(const std::shared_ptr<BasePart>& part) {
    // A missing part counts as image type 0.
    return platform::shortestText(part ? part->getStat(PartStats::IMG_TYPE) : 0.0);
}

RocketBuilder::ClipPtr makeClip(const std::string& symbol) {
    // The cast gives null when the symbol is not a movie clip, which is why the helpers below test
    // the clip before using it.
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::AssetLibrary::instance().create(symbol));
}

void stopChild(const platform::MovieClip& clip, const char* name) {
    if (auto side = clip.child<platform::MovieClip>(name)) {
        side->gotoAndStop(1);
    }
}

/// A clip of two sides, each stopped on its first frame while the pair itself is left as it is.
RocketBuilder::ClipPtr makePair(const std::string& symbol) {
    auto clip = makeClip(symbol);
    if (clip) {
        stopChild(*clip, "left");
        stopChild(*clip, "right");
    }
    return clip;
}

RocketBuilder::ClipPtr makeStopped(const std::string& symbol) {
    auto clip = makeClip(symbol);
    if (clip) {
        clip->gotoAndStop(1);
    }
    return clip;
}

PartsManager& parts() {
    return *PartsManager::instance();
}

/// A tap on the head or the body blows up a started rocket.
RocketBuilder::ClipPtr tappable(RocketBuilder::ClipPtr clip) {
    if (clip) {
        static const int tapTag = 0;
        // The handler captures nothing and does not itself test whether the rocket has started.
        // Preview clips carry it too, but their container has mouse input switched off.
        clip->addEventListener(platform::TouchEvent::CLICK, clip, &tapTag,
                               [](platform::Event&) { RocketDestruction::fullRocketDestroy1(); });
    }
    return clip;
}

}  // namespace

RocketBuilder::ClipPtr RocketBuilder::_createHead() {
    return tappable(makeStopped("assets.Head_" + imageOf(parts().head())));
}

RocketBuilder::ClipPtr RocketBuilder::_createBody() {
    return tappable(makeStopped("assets.Body_" + imageOf(parts().body())));
}

RocketBuilder::ClipPtr RocketBuilder::_createFins() {
    return makePair("assets.BodyFins_" + imageOf(parts().fins()) + "_" + imgTypeOf(parts().body()));
}

RocketBuilder::ClipPtr RocketBuilder::_createFinM() {
    return makeStopped("assets.BodyFinsM_" + imageOf(parts().fins()) + "_" + imgTypeOf(parts().body()));
}

RocketBuilder::ClipPtr RocketBuilder::_createEngines() {
    return makePair("assets.Engines_" + imageOf(parts().engines()) + "_" + imgTypeOf(parts().body()));
}

RocketBuilder::ClipPtr RocketBuilder::_createBoosters() {
    const auto boosters = parts().boosters();
    if (!boosters) {
        return nullptr;
    }
    // Boosters take their image type from the head, while fins and engines take it from the body,
    // so changing the head can change the booster art.
    return makePair("assets.Boosters_" + imageOf(boosters) + "_" + imgTypeOf(parts().head()));
}

void RocketBuilder::_removePoints(platform::MovieClip& clip) {
    // Counting stops at the first gap: with point0, point1 and point3 in the clip, point3 stays.
    for (int i = 0;; ++i) {
        if (!clip.removeChildByName(kMarkerPrefix + std::to_string(i))) {
            return;
        }
    }
}

}  // namespace velmorra
