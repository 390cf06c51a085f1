#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "support/data/Value.h"

namespace velmorra {

/// A reader over one element of a parsed table: its child nodes in document order, its attributes
/// as texts. Readers never change the document and any number may share it; the readers made by
/// `parse` and their children keep the document alive, while one made from a bare element relies on
/// its caller to keep the element's document.
class XMLData {
  public:
    using Params = std::map<std::string, std::string>;

    explicit XMLData(pugi::xml_node element, std::shared_ptr<const pugi::xml_document> document = nullptr);

    /// A reader over the root element of the XML text, skipping comments and blank text; nullopt when
    /// the text is not well-formed or has no element.
    static std::optional<XMLData> parse(const std::string& text);

    /// The number of child nodes.
    std::uint32_t lenght() const { return static_cast<std::uint32_t>(_xmlList.size()); }
    /// A reader of the child at that position; nullopt past either end.
    std::optional<XMLData> getTableAt(std::int32_t index) const;
    /// A reader of the first child element called `name`; nullopt when there is none.
    std::optional<XMLData> getTable(const std::string& name) const;
    /// The attribute's text when the element has it (an empty attribute gives ""), else the default
    /// unchanged. The loose test of the text against 0 is `toNumber() == 0`, true for "0" and "".
    Value getParam(const std::string& name, Value defaultValue = Value()) const;
    /// Every attribute, name to text.
    Params getParamDict() const;
    /// The element's name; "" when the reader holds no element.
    std::string name() const;

    pugi::xml_node xml() const { return _xml; }
    const std::vector<pugi::xml_node>& xmlList() const { return _xmlList; }

  private:
    pugi::xml_node _xml;
    std::vector<pugi::xml_node> _xmlList;
    std::shared_ptr<const pugi::xml_document> _document;
};

}  // namespace velmorra
