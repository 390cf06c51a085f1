#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// A file the page loaded, and its size.
struct PageFile {
    std::string path;
    std::uintmax_t bytes = 0;
};

/// What the web build does in headless Chromium with software GL, as a phone of 390 by 844 CSS pixels
/// at three device pixels each, flying on boost after the first help.
struct WebFigures {
    std::string error;
    /// From the page's navigation to the first frame the game draws.
    double firstPictureSeconds = 0.0;
    /// The work of one game frame in flight, median and slowest, in milliseconds.
    double frameMedianMs = 0.0;
    double frameWorstMs = 0.0;
    double framesPerSecond = 0.0;
    /// The browser's processes together over the same stretch.
    double cores = 0.0;
    std::vector<PageFile> files;
};

/// Measures the built page in `site` through the browser measurement script beside the benchmark's
/// sources (`tools/bench/web/measure.mjs`), run by node.
WebFigures measureWebPage(const std::filesystem::path& site, const std::filesystem::path& script);

}  // namespace bench
