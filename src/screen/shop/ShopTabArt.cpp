/*
 * Fills a shop tab's slots, or a highlight's panel, from the list that `PartsManager` gives for a
 * part type. `fill` and `fillPanel` find their targets by child name and share `setText` and
 * `showPicture`, which pass over a missing child, so a clip may lack a field. No state is kept
 * here between calls.
 */
#include "screen/shop/ShopTabArt.h"

#include "game/builders/RocketBuilder.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartTypes.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "settings/Tools.h"

namespace velmorra {

namespace {

using platform::DisplayObjectContainer;
using platform::MovieClip;

struct StatLabel {
    const char* type;
    const char* label;
    const char* stat;
};

// The third column is handed to `getStat` as it stands, so it must be spelled exactly like the
// stat's key.
constexpr StatLabel kStatLabels[] = {
    {PartTypes::HEAD, "HULL", "hp"},         {PartTypes::BODY, "FUEL", "fuel"},
    {PartTypes::ENGINES, "POWER", "power"},  {PartTypes::BOOSTERS, "BOOST", "b_power"},
    {PartTypes::FINS, "MANEUVER", "manuer"},
};

void setText(const DisplayObjectContainer& holder, const char* name, const std::string& text) {
    if (auto field = holder.child<platform::TextField>(name)) {
        field->setText(text);
    }
}

/// The part's shop picture, still, without its outline markers, fitted into a box of `side` px.
void showPicture(const DisplayObjectContainer& holder, const BasePart& part, double side) {
    auto pic = holder.child<DisplayObjectContainer>("pic");
    if (!pic) {
        return;
    }
    // Emptied first so that a refill doesn't stack pictures; a part without an image leaves the
    // holder empty.
    pic->removeChildren();
    auto image = part.createShopImage();
    if (!image) {
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(image)) {
        clip->gotoAndStop(1);
        RocketBuilder::_removePoints(*clip);
        // Stopping the outer clip doesn't stop clips nested in it, so the halves are handled one
        // by one.
        for (const char* side2 : {"left", "right"}) {
            if (auto half = clip->child<MovieClip>(side2)) {
                half->gotoAndStop(1);
                RocketBuilder::_removePoints(*half);
            }
        }
    }
    image->setMouseEnabled(false);
    pic->addChild(image);
    // Small pictures grow too: 22 by 11 in a box of 44 is doubled to 44 by 22.
    Tools::adjustImage(*image, side, side, true);
}

}  // namespace

std::string ShopTabArt::statLine(const BasePart& part) {
    for (const StatLabel& row : kStatLabels) {
        if (part.type == row.type) {
            return std::string(row.label) + " " + std::to_string(platform::toInt32(part.getStat(row.stat)));
        }
    }
    // A type without a row gets an empty line, which clears the slot's text.
    return {};
}

void ShopTabArt::fill(DisplayObjectContainer& art, const std::string& type) {
    const auto& parts = PartsManager::instance()->getPartsList(type);
    // The first missing number ends the loop, so slots must be numbered from 0 without gaps; parts
    // beyond the last slot aren't shown.
    for (std::size_t i = 0;; ++i) {
        auto slot = art.child<DisplayObjectContainer>("slot" + std::to_string(i));
        if (!slot) {
            return;
        }
        slot->setVisible(i < parts.size());
        if (i < parts.size()) {
            setText(*slot, "nameTxt", parts[i]->name);
            setText(*slot, "statTxt", statLine(*parts[i]));
            showPicture(*slot, *parts[i], kSlotPicture);
        }
    }
}

void ShopTabArt::fillPanel(DisplayObjectContainer& highlight, const std::string& type) {
    auto info = highlight.child<DisplayObjectContainer>("info");
    const auto& parts = PartsManager::instance()->getPartsList(type);
    // `front` must not be called on an empty list.
    if (!info || parts.empty()) {
        return;
    }
    setText(*info, "nameTxt", parts.front()->name);
    setText(*info, "descrTxt", parts.front()->description);
    showPicture(*info, *parts.front(), kPanelPicture);
}

}  // namespace velmorra
