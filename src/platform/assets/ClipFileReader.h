#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ClipElement.h"
#include "platform/assets/ExpressionScope.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace platform {

/// Reads clip files and writes out their templates and repeats. Templates and lists may be used from any
/// file, so every file is added first and expanded after. Errors throw AssetError with file and line.
class ClipFileReader {
  public:
    ClipFileReader();
    ~ClipFileReader();
    ClipFileReader(const ClipFileReader&) = delete;
    ClipFileReader& operator=(const ClipFileReader&) = delete;

    /// `name` is how messages call the file (its path below the asset root).
    void addFile(const std::string& path, const std::string& name);
    void addText(const std::string& text, const std::string& name);

    /// The top-level clips, buttons and sliders of every file, in file order.
    std::vector<ClipElement> expand() const;

  private:
    struct File;
    struct Template;

    void expandNode(const pugi::xml_node& node, const File& file, const ExpressionScope& scope,
                    std::vector<ClipElement>& out, int depth) const;
    void expandOnce(const pugi::xml_node& node, const File& file, const ExpressionScope& scope,
                    std::vector<ClipElement>& out, int depth) const;
    void expandUse(const pugi::xml_node& node, const File& file, const ExpressionScope& scope,
                   std::vector<ClipElement>& out, int depth) const;

    std::vector<std::unique_ptr<File>> _files;
    std::map<std::string, Template, std::less<>> _templates;
    ExpressionScope::Lists _lists;
};

}  // namespace platform
