/*
 * Gives read access to an XML tree one element at a time. parse turns text into a reader over the
 * root, and getTableAt and getTable step down by wrapping a child in a further reader. A missing
 * child comes back as nullopt, a missing attribute as the caller's default.
 */
#include "support/data/XMLData.h"

#include <utility>

namespace velmorra {

// _xml is declared before _xmlList, so children() runs on the member already filled, not on the
// moved-from argument; swapping the two declarations would break this.
XMLData::XMLData(platform::XmlNode element) : _xml(std::move(element)), _xmlList(_xml.children()) {}

std::optional<XMLData> XMLData::parse(const std::string& text) {
    platform::XmlNode root = platform::XmlNode::parse(text);
    if (!root) {
        return std::nullopt;
    }
    return XMLData(std::move(root));
}

std::optional<XMLData> XMLData::getTableAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _xmlList.size()) {
        return std::nullopt;
    }
    return XMLData(_xmlList[static_cast<std::size_t>(index)]);
}

std::optional<XMLData> XMLData::getTable(const std::string& name) const {
    platform::XmlNode child = _xml.child(name);
    if (!child) {
        return std::nullopt;
    }
    return XMLData(std::move(child));
}

Value XMLData::getParam(const std::string& name, Value defaultValue) const {
    std::optional<std::string> text = _xml.attribute(name);
    if (!text) {
        return defaultValue;
    }
    return Value(std::move(*text));
}

XMLData::Params XMLData::getParamDict() const {
    Params params;
    for (auto& [name, text] : _xml.attributes()) {
        params.emplace(std::move(name), std::move(text));
    }
    return params;
}

std::string XMLData::name() const {
    return _xml.name();
}

}  // namespace velmorra
