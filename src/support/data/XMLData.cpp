#include "support/data/XMLData.h"

#include <utility>

namespace velmorra {

XMLData::XMLData(pugi::xml_node element, std::shared_ptr<const pugi::xml_document> document)
    : _xml(element), _document(std::move(document)) {
    for (pugi::xml_node child : _xml.children()) {
        _xmlList.push_back(child);
    }
}

std::optional<XMLData> XMLData::parse(const std::string& text) {
    auto document = std::make_shared<pugi::xml_document>();
    // The default options leave comments, declarations and blank text out of the tree.
    if (!document->load_buffer(text.data(), text.size())) {
        return std::nullopt;
    }
    const pugi::xml_node root = document->document_element();
    if (!root) {
        return std::nullopt;
    }
    return XMLData(root, std::move(document));
}

std::optional<XMLData> XMLData::getTableAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _xmlList.size()) {
        return std::nullopt;
    }
    return XMLData(_xmlList[static_cast<std::size_t>(index)], _document);
}

std::optional<XMLData> XMLData::getTable(const std::string& name) const {
    const pugi::xml_node child = _xml.child(name.c_str());
    if (!child) {
        return std::nullopt;
    }
    return XMLData(child, _document);
}

Value XMLData::getParam(const std::string& name, Value defaultValue) const {
    const pugi::xml_attribute attribute = _xml.attribute(name.c_str());
    if (!attribute) {
        return defaultValue;
    }
    return Value(std::string(attribute.value()));
}

XMLData::Params XMLData::getParamDict() const {
    Params params;
    for (const pugi::xml_attribute attribute : _xml.attributes()) {
        params.emplace(attribute.name(), attribute.value());
    }
    return params;
}

std::string XMLData::name() const {
    return _xml.type() == pugi::node_element ? std::string(_xml.name()) : std::string();
}

}  // namespace velmorra
