#pragma once

#include <string_view>

namespace velmorra {

/// The five data tables built into the program, each the text of one XML document. Whoever reads a
/// table parses it (`XMLData::parse`) and walks it.
struct XmlLinks {
    /// Root "data0": one row per upgrade line.
    static std::string_view upgradesXML();
    /// Root "data": one row per achievement.
    static std::string_view achievementsXML();
    /// Root "data": part items per part type.
    static std::string_view PartsXML();
    /// Root "data": the challenges; this game has none.
    static std::string_view ChallangesXML();
    /// Root "data": completed-challenge counts that open part groups.
    static std::string_view UnlocksXML();
};

}  // namespace velmorra
