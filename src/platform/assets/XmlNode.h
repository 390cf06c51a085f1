#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace platform {

/// One node of a parsed XML document, read only: an element with its attributes and children, or a
/// text. Nodes keep their document alive, so they may be kept and copied freely. Comments, the
/// declaration and text made of blanks alone are left out when the document is parsed.
class XmlNode {
  public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// No node at all.
    XmlNode() = default;

    /// The root element of `text`; no node when the text is not well-formed or holds no element.
    static XmlNode parse(std::string_view text);

    explicit operator bool() const { return _node != nullptr; }
    bool isElement() const;
    /// The element's name; "" for a text or no node.
    std::string name() const;

    /// The child nodes, texts among them, in document order.
    std::vector<XmlNode> children() const;
    /// The first child element called `name`; no node when there is none.
    XmlNode child(std::string_view name) const;

    /// The attribute's text (an empty attribute gives ""); nullopt when the element has none of that name.
    std::optional<std::string> attribute(std::string_view name) const;
    /// Every attribute in document order, name and text.
    Attributes attributes() const;

  private:
    struct Document;
    XmlNode(std::shared_ptr<const Document> document, pugi::xml_node_struct* node)
        : _document(std::move(document)), _node(node) {}

    std::shared_ptr<const Document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

}  // namespace platform
