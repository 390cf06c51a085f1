/*
 * Turns clip XML into a list of ClipElement trees in two phases. Adding a file parses it and
 * stores its templates and lists by name; expand() then walks the remaining top-level nodes. In
 * that walk expandNode runs the repeats, expandOnce builds one element with its children, and
 * expandUse puts a template's content in place of a use node, the last two handing nested nodes
 * back to expandNode. Variables travel down in copied scopes, so siblings do not see them.
 * Expansion looks names up in the tables filled before it, so the files that define them must be
 * added first.
 */
#include "platform/assets/ClipFileReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "platform/assets/AssetError.h"

namespace platform {
namespace {

/// Templates that use templates go this deep at most, so that a template using itself fails.
constexpr int MAX_TEMPLATE_DEPTH = 32;

// Pieces are trimmed, and those with nothing left are dropped: "a, ,b" split at commas gives a and
// b, and a trailing separator adds nothing.
std::vector<std::string> words(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string word;
    std::istringstream in(text);
    while (std::getline(in, word, separator)) {
        const auto first = word.find_first_not_of(" \t\n");
        if (first != std::string::npos) {
            out.push_back(word.substr(first, word.find_last_not_of(" \t\n") - first + 1));
        }
    }
    return out;
}

std::vector<std::string> spaced(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

/// One variable of a repeat and the values it takes.
struct RepeatVariable {
    std::string name;
    std::vector<std::string> values;
};

/// "i=0..6; img=1_1,2_1" into its variables; ranges count up or down, both ends included.
std::vector<RepeatVariable> parseRepeat(const std::string& text) {
    std::vector<RepeatVariable> variables;
    for (const std::string& part : words(text, ';')) {
        const auto equals = part.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw std::invalid_argument("repeat \"" + part + "\" is not NAME=FIRST..LAST or NAME=A,B,C");
        }
        // words() has trimmed the part and the equals sign is not its first character, so a name
        // is there for at(0) to find. Blanks before the equals sign are dropped here too.
        RepeatVariable variable{words(part.substr(0, equals), ' ').at(0), {}};
        const std::string values = part.substr(equals + 1);
        const auto dots = values.find("..");
        if (dots != std::string::npos) {
            const int first = std::stoi(values.substr(0, dots));
            const int last = std::stoi(values.substr(dots + 2));
            const int step = first <= last ? 1 : -1;
            // Testing after the push includes the last value and leaves before i steps beyond it,
            // so a range ending at the largest int does not overflow. 0..2 gives 0, 1, 2; 2..0
            // gives 2, 1, 0; 3..3 gives just 3.
            for (int i = first;; i += step) {
                variable.values.push_back(std::to_string(i));
                if (i == last) {
                    break;
                }
            }
        } else {
            variable.values = words(values, ',');
        }
        // expandNode reads the first value of each variable without a check, so an empty set has
        // to stop here.
        if (variable.values.empty()) {
            throw std::invalid_argument("repeat \"" + part + "\" has no values");
        }
        variables.push_back(std::move(variable));
    }
    return variables;
}

}  // namespace

// One parsed file. Templates keep node handles into its document and a pointer to the struct
// itself, so it has to stay at one address for as long as they are used.
struct ClipFileReader::File {
    std::string name;
    std::string text;
    pugi::xml_document document;
    std::vector<std::size_t> lineStarts;

    int lineOf(const pugi::xml_node& node) const {
        const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0));
        return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) -
                                lineStarts.begin());
    }
    SourcePlace place(const pugi::xml_node& node) const { return {name, lineOf(node)}; }
    AssetError error(const pugi::xml_node& node, const std::string& message) const {
        return AssetError(place(node).text() + ": " + message);
    }
};

// A template is stored unexpanded, and its body is read from the XML again at each use with that
// use's parameters. Node and file are borrowed from an entry of _files.
struct ClipFileReader::Template {
    pugi::xml_node node;
    const File* file = nullptr;
    std::vector<std::string> params;
};

// Constructor and destructor are defined here because the members need File and Template as
// complete types, which the header merely declares.
ClipFileReader::ClipFileReader() = default;
ClipFileReader::~ClipFileReader() = default;

void ClipFileReader::addFile(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw AssetError(name + ": the clip file cannot be read");
    }
    addText({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, name);
}

// Registers the text's templates and lists; the other nodes stay untouched in the document until
// expand(). Line starts are recorded before parsing, so that a syntax error can be given a line as
// well.
void ClipFileReader::addText(const std::string& text, const std::string& name) {
    auto file = std::make_unique<File>();
    file->name = name;
    file->text = text;
    file->lineStarts.push_back(0);
    for (std::size_t i = 0; i < file->text.size(); ++i) {
        if (file->text[i] == '\n') {
            file->lineStarts.push_back(i + 1);
        }
    }
    const pugi::xml_parse_result parsed = file->document.load_buffer(file->text.data(), file->text.size());
    if (!parsed) {
        const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0));
        const auto line = std::upper_bound(file->lineStarts.begin(), file->lineStarts.end(), offset) -
                          file->lineStarts.begin();
        throw AssetError(name + ":" + std::to_string(line) + ": " + parsed.description());
    }
    const pugi::xml_node root = file->document.document_element();
    if (std::string_view(root.name()) != "clips") {
        throw file->error(root, "the root element must be <clips>");
    }
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        const std::string tag = node.name();
        const std::string nodeName = node.attribute("name").value();
        if (tag == "template") {
            // Names are unique across the added files, not just within one. Templates and lists
            // are checked apart, so a template and a list may share a name.
            if (nodeName.empty() || _templates.contains(nodeName)) {
                throw file->error(node, "a template needs a name of its own: \"" + nodeName + "\"");
            }
            _templates[nodeName] = Template{node, file.get(), spaced(node.attribute("params").value())};
        } else if (tag == "list") {
            if (nodeName.empty() || _lists.contains(nodeName)) {
                throw file->error(node, "a list needs a name of its own: \"" + nodeName + "\"");
            }
            _lists[nodeName] = spaced(node.attribute("values").value());
        }
    }
    // Moving the unique_ptr leaves the File itself where it is, so the pointers already stored in
    // _templates stay valid.
    _files.push_back(std::move(file));
}

std::vector<ClipElement> ClipFileReader::expand() const {
    std::vector<ClipElement> out;
    // The outermost scope knows the lists but no variables; those come in with repeats and
    // template parameters.
    const ExpressionScope scope(&_lists);
    for (const auto& file : _files) {
        for (const pugi::xml_node& node : file->document.document_element().children()) {
            const std::string_view tag = node.name();
            if (node.type() == pugi::node_element && tag != "template" && tag != "list") {
                expandNode(node, *file, scope, out, 0);
            }
        }
    }
    return out;
}

// Writes the node once, or once per combination of its repeat values: "i=0..1; k=a,b" gives 0a,
// 0b, 1a, 1b. A repeat attribute that holds no variables still writes the node once.
void ClipFileReader::expandNode(const pugi::xml_node& node, const File& file, const ExpressionScope& scope,
                                std::vector<ClipElement>& out, int depth) const {
    const pugi::xml_attribute repeat = node.attribute("repeat");
    if (!repeat) {
        expandOnce(node, file, scope, out, depth);
        return;
    }
    std::vector<RepeatVariable> variables;
    try {
        // Braces are resolved against the outer scope before the text is split, so an enclosing
        // variable can set a bound: "i=0..{n}" with n = 3 runs from 0 to 3. Variables of the same
        // repeat cannot see each other.
        variables = parseRepeat(scope.substitute(repeat.value()));
    } catch (const std::exception& error) {
        throw file.error(node, error.what());
    }
    // Every combination, the first variable outermost: count like an odometer from the right.
    std::vector<std::size_t> at(variables.size(), 0);
    for (;;) {
        // Each pass starts from a fresh copy; a repeat variable hides an outer one of the same
        // name without changing it.
        ExpressionScope inner = scope;
        for (std::size_t v = 0; v < variables.size(); ++v) {
            inner.set(variables[v].name, variables[v].values[at[v]]);
        }
        expandOnce(node, file, inner, out, depth);
        std::size_t v = variables.size();
        // A position that reaches its end returns to 0 and carries to the left. With sizes 2 and
        // 3, (0,2) becomes (1,0); from (1,2) both wrap, v reaches 0 and the loop is done.
        while (v > 0 && ++at[v - 1] == variables[v - 1].values.size()) {
            at[--v] = 0;
        }
        if (v == 0) {
            return;
        }
    }
}

void ClipFileReader::expandOnce(const pugi::xml_node& node, const File& file, const ExpressionScope& scope,
                                std::vector<ClipElement>& out, int depth) const {
    // The test comes after the repeat was handled, so a use can be repeated like any element. It
    // adds no element of its own: the template's children land directly in `out`.
    if (std::string_view(node.name()) == "use") {
        expandUse(node, file, scope, out, depth);
        return;
    }
    ClipElement element{node.name(), {}, {}, file.place(node)};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (std::string_view(attribute.name()) == "repeat") {
            continue;
        }
        try {
            element.attributes.emplace_back(attribute.name(), scope.substitute(attribute.value()));
        } catch (const std::exception& error) {
            throw file.error(node, std::string("attribute ") + attribute.name() + ": " + error.what());
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            // The depth is passed on unchanged, as it counts templates within templates and not
            // the nesting of elements.
            expandNode(child, file, scope, element.children, depth);
        }
    }
    out.push_back(std::move(element));
}

void ClipFileReader::expandUse(const pugi::xml_node& node, const File& file, const ExpressionScope& scope,
                               std::vector<ClipElement>& out, int depth) const {
    const std::string name = node.attribute("template").value();
    const auto found = _templates.find(name);
    if (found == _templates.end()) {
        throw file.error(node, "no template \"" + name + "\"");
    }
    // Top-level uses have depth 0, so 32 nested levels pass and the next one is refused. Without
    // this limit a template that uses itself would recurse until the stack ran out.
    if (depth >= MAX_TEMPLATE_DEPTH) {
        throw file.error(node, "template \"" + name + "\" uses itself");
    }
    const Template& used = found->second;
    ExpressionScope inner = scope;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string key = attribute.name();
        if (key == "template" || key == "repeat") {
            continue;
        }
        if (std::find(used.params.begin(), used.params.end(), key) == used.params.end()) {
            throw file.error(node, "template \"" + name + "\" has no parameter \"" + key + "\"");
        }
        try {
            // Arguments are worked out in the caller's scope, not in `inner`, so their order does
            // not matter: with x = 1 and y = 2 outside, x="{y}" y="{x}" passes x = 2 and y = 1.
            inner.set(key, scope.substitute(attribute.value()));
        } catch (const std::exception& error) {
            throw file.error(node, "attribute " + key + ": " + error.what());
        }
    }
    for (const std::string& param : used.params) {
        // `inner` began as a copy of the caller's scope, so a parameter also counts as given when
        // an enclosing repeat or template has already set that name.
        if (inner.find(param) == nullptr) {
            throw file.error(node, "template \"" + name + "\" needs parameter \"" + param + "\"");
        }
    }
    for (const pugi::xml_node& child : used.node.children()) {
        if (child.type() == pugi::node_element) {
            // The template's own file goes along, so places and error messages point to where the
            // body is written, which may be another file than the use.
            expandNode(child, *used.file, inner, out, depth + 1);
        }
    }
}

}  // namespace platform
