/*
 * Takes a picture's size and registration point from the root element of its SVG, without drawing
 * anything, and writes them as a JSON fragment for the manifest. readSvgPicture() keeps the file's
 * text beside the parsed document, because the parser reports byte offsets and the error messages
 * need line numbers. The number helpers are strict, so a malformed root stops the bake instead of
 * giving a wrong size.
 */
#include "SvgPicture.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "BakeError.h"

namespace bake {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw BakeError(path + ": cannot be read");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t lineAt(const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

bool parseNumber(std::string_view text, double& value) {
    const auto* first = text.data();
    const auto* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be consumed, so "12mm" is refused although it starts with a number.
    // Empty text is refused too.
    return error == std::errc() && end == last;
}

/// A root length: a number of pixels, bare or with "px".
bool parseLength(std::string_view text, double& value) {
    // "64px" and "64" both give 64; another unit stays in the text and fails the parse.
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    return parseNumber(text, value) && value > 0.0;
}

// Accepts commas, spaces or both between numbers, as in "0,0 10 20". One bad word empties the
// whole result, which the caller's count check then refuses, just as it does a missing attribute.
std::vector<double> parseNumbers(const std::string& text) {
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    std::vector<double> numbers;
    std::string word;
    while (in >> word) {
        double value = 0.0;
        if (!parseNumber(word, value)) {
            return {};
        }
        numbers.push_back(value);
    }
    return numbers;
}

}  // namespace

std::string symbolOfPath(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    const auto dot = stem.rfind('.');
    // "ui.menu.Button.svg" has the stem "ui.menu.Button" and gives "Button".
    return dot == std::string::npos ? stem : stem.substr(dot + 1);
}

SvgPicture readSvgPicture(const std::string& svgPath, const std::string& png, double scale) {
    SvgPicture picture{symbolOfPath(svgPath), png, svgPath};
    picture.scale = scale;
    const std::string text = readFile(svgPath);
    const std::string where = " (picture \"" + picture.symbol + "\")";

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw BakeError(svgPath + ":" + std::to_string(lineAt(text, parsed.offset)) + ": " +
                        parsed.description() + where);
    }
    const pugi::xml_node root = document.document_element();
    // Builds the error without throwing it, so that the throw stays visible at each check.
    const auto fail = [&](const std::string& message) {
        return BakeError(svgPath + ":" + std::to_string(lineAt(text, root.offset_debug())) + ": " + message +
                         where);
    };
    if (std::string_view(root.name()) != "svg") {
        throw fail("the root element is not <svg>");
    }
    if (!parseLength(root.attribute("width").value(), picture.width) ||
        !parseLength(root.attribute("height").value(), picture.height)) {
        throw fail("the root needs a width and a height in pixels");
    }
    const std::vector<double> box = parseNumbers(root.attribute("viewBox").value());
    // The size is divided by below, so it must be above zero.
    if (box.size() != 4 || box[2] <= 0.0 || box[3] <= 0.0) {
        throw fail("the root needs a viewBox of four numbers with a positive size");
    }
    // The viewBox is stretched over width by height, so the origin lands in proportion.
    picture.originX = 0.0 - box[0] * picture.width / box[2];
    // With a viewBox of "-10 -20 100 50" shown at 200 by 100, the origin is at 20, 40. Subtracting
    // from 0.0 instead of negating keeps a zero corner from being written as -0.0.
    picture.originY = 0.0 - box[1] * picture.height / box[3];
    return picture;
}

void writeFragment(const SvgPicture& picture, const std::string& fragmentPath) {
    nlohmann::json fragment = {
        {"symbol", picture.symbol},   {"file", picture.png},      {"source", picture.source},
        {"width", picture.width},     {"height", picture.height}, {"originX", picture.originX},
        {"originY", picture.originY}, {"scale", picture.scale},
    };
    // The key is left out, not written empty, when there is no half-size copy.
    if (!picture.half.empty()) {
        fragment["half"] = picture.half;
    }
    std::filesystem::create_directories(std::filesystem::path(fragmentPath).parent_path());
    std::ofstream out(fragmentPath, std::ios::binary | std::ios::trunc);
    out << fragment.dump() << '\n';
    if (!out) {
        throw BakeError(fragmentPath + ": cannot be written");
    }
}

}  // namespace bake
