/*
 * Looks up each table's text by its embedded file name at every call, without parsing or caching;
 * the returned views don't own the text, so callers mustn't treat them as copies.
 */
#include "settings/XmlLinks.h"

#include "platform/assets/EmbeddedFiles.h"

namespace velmorra {

std::string_view XmlLinks::upgradesXML() {
    return platform::embeddedFile("upgrades.xml");
}
std::string_view XmlLinks::achievementsXML() {
    return platform::embeddedFile("achievements.xml");
}
std::string_view XmlLinks::PartsXML() {
    return platform::embeddedFile("parts.xml");
}
std::string_view XmlLinks::ChallangesXML() {
    return platform::embeddedFile("challenges.xml");
}
std::string_view XmlLinks::UnlocksXML() {
    return platform::embeddedFile("unlocks.xml");
}

}  // namespace velmorra
