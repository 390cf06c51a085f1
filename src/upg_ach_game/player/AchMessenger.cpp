/*
 * Builds a pop-up from a library symbol, fills in the achievement's icon and name, and passes it
 * to addMessage(). Without the symbol no message appears; a missing icon or text child just leaves
 * that part unfilled.
 */
#include "upg_ach_game/player/AchMessenger.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "upg_ach_game/player/Achievement.h"

namespace velmorra {

namespace {
constexpr const char* kIconHolder = "icon";
constexpr const char* kTextClip = "txt_mov";
constexpr const char* kText = "txt";
}  // namespace

void AchMessenger::createAchMessage(Achievement& achievement) {
    auto popUp = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create(kPopUpSymbol));
    if (!popUp) {
        return;
    }
    const auto image = achievement.image();
    const auto icon = popUp->child<platform::DisplayObjectContainer>(kIconHolder);
    if (image && icon) {
        // A copy goes into the pop-up, so the achievement's own clip stays where it is.
        if (auto copy = cloneClip(*image)) {
            icon->addChild(copy);
        }
    }
    if (const auto textClip = popUp->child<platform::DisplayObjectContainer>(kTextClip)) {
        if (const auto text = textClip->child<platform::TextField>(kText)) {
            text->setText(achievement.name);
        }
    }
    addMessage(popUp);
}

std::shared_ptr<platform::MovieClip> AchMessenger::cloneClip(const platform::MovieClip& clip) {
    const platform::ClipDefinition* definition = clip.definition();
    // The symbol name needed to make another instance comes from the definition, so without one
    // there is no copy.
    if (definition == nullptr) {
        return nullptr;
    }
    auto copy = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create(definition->name));
    if (copy) {
        // Carries the level over: an achievement at level 2 rests on frame 3, and so does its
        // copy.
        copy->gotoAndStop(clip.currentFrame());
    }
    return copy;
}

}  // namespace velmorra
