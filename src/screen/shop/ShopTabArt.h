#pragma once

#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace velmorra {

class BasePart;

/// Writes the parts table into the shop's tab art, so that names, pictures and stats are never typed a
/// second time in the clips. The tab art (`hbeb`) has one slot per cell, `slot0`, `slot1`, ..., each with
/// a picture holder `pic` and the texts `nameTxt` and `statTxt`; a highlight clip that carries a panel of
/// its own (fins, misc) holds `info` with `pic`, `nameTxt` and `descrTxt` for its type's first part.
struct ShopTabArt {
    /// The side of the box a slot's picture is fitted into, px.
    static constexpr double kSlotPicture = 44.0;
    static constexpr double kPanelPicture = 70.0;

    /// Fills the slots of the art's current frame with the parts of `type`; slots past the last part hide.
    static void fill(platform::DisplayObjectContainer& art, const std::string& type);
    /// Fills a highlight's own panel, when it has one.
    static void fillPanel(platform::DisplayObjectContainer& highlight, const std::string& type);
    /// The one stat that tells the parts of a type apart, as shown under their names ("HULL 200").
    static std::string statLine(const BasePart& part);
};

}  // namespace velmorra
