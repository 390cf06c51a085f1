#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/XmlNode.h"
#include "support/data/Value.h"

namespace velmorra {

/// A reader over one element of a parsed table: its child nodes in document order, its attributes
/// as texts. Readers never change the document; any number may share it, and each keeps it alive.
class XMLData {
  public:
    using Params = std::map<std::string, std::string>;

    explicit XMLData(platform::XmlNode element);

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

    const platform::XmlNode& xml() const { return _xml; }
    const std::vector<platform::XmlNode>& xmlList() const { return _xmlList; }

  private:
    platform::XmlNode _xml;
    std::vector<platform::XmlNode> _xmlList;
};

}  // namespace velmorra
