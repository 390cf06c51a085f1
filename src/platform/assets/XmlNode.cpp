/*
 * Wraps pugixml so that its full types stay out of the header. An XmlNode pairs a raw node pointer
 * with shared ownership of the document it points into; parse() creates that document, and nodes
 * reached from the root share it.
 */
#include "platform/assets/XmlNode.h"

#include <pugixml.hpp>

namespace platform {

struct XmlNode::Document {
    pugi::xml_document xml;
};

namespace {
// A null pointer makes pugixml's null handle, whose queries answer with empty results, so the
// methods below need no check for a missing node.
pugi::xml_node nodeOf(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}
}  // namespace

XmlNode XmlNode::parse(std::string_view text) {
    auto document = std::make_shared<Document>();
    // The default options leave comments, the declaration and blank text out of the tree.
    if (!document->xml.load_buffer(text.data(), text.size())) {
        return {};
    }
    const pugi::xml_node root = document->xml.document_element();
    if (!root) {
        return {};
    }
    // Moving the shared_ptr passes on ownership but leaves the document in place, so the root's
    // pointer stays valid.
    return {std::move(document), root.internal_object()};
}

bool XmlNode::isElement() const {
    return nodeOf(_node).type() == pugi::node_element;
}

std::string XmlNode::name() const {
    return isElement() ? std::string(nodeOf(_node).name()) : std::string();
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> list;
    for (const pugi::xml_node child : nodeOf(_node).children()) {
        list.push_back({_document, child.internal_object()});
    }
    return list;
}

XmlNode XmlNode::child(std::string_view name) const {
    // pugixml takes a zero-terminated name, which a string_view does not promise, hence the copy.
    const pugi::xml_node found = nodeOf(_node).child(std::string(name).c_str());
    return found ? XmlNode(_document, found.internal_object()) : XmlNode();
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
    const pugi::xml_attribute found = nodeOf(_node).attribute(std::string(name).c_str());
    if (!found) {
        return std::nullopt;
    }
    return std::string(found.value());
}

XmlNode::Attributes XmlNode::attributes() const {
    Attributes list;
    for (const pugi::xml_attribute attribute : nodeOf(_node).attributes()) {
        list.emplace_back(attribute.name(), attribute.value());
    }
    return list;
}

}  // namespace platform
