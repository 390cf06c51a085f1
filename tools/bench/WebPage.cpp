/*
 * Runs the browser measurement as a node child process and turns the JSON it prints into
 * WebFigures. A missing build, a failed child or output that does not parse comes back as text in
 * the error field, so a caller reads that field before trusting the figures.
 */
#include "WebPage.h"

#include <nlohmann/json.hpp>

#include "Child.h"

namespace bench {

namespace {
/// Loading, the story, the first help and a stretch of flight, all at the game's own pace.
constexpr std::chrono::seconds kPageLimit{600};
}  // namespace

WebFigures measureWebPage(const std::filesystem::path& site, const std::filesystem::path& script) {
    WebFigures figures;
    if (!std::filesystem::exists(site / "index.html")) {
        figures.error = "no web build in " + site.string();
        return figures;
    }
    const ChildResult ran = runChild({"node", script.string(), site.string()}, {}, kPageLimit);
    // With exceptions turned off, output that is not JSON gives a discarded value, tested below
    // together with the exit status.
    const auto json = nlohmann::json::parse(ran.output, nullptr, false);
    if (ran.status != 0 || json.is_discarded()) {
        figures.error = "the browser measurement failed (status " + std::to_string(ran.status) + ")";
        return figures;
    }
    figures.error = json.value("error", "");
    figures.firstPictureSeconds = json.value("firstPictureSeconds", 0.0);
    figures.frameMedianMs = json.value("frameMedianMs", 0.0);
    figures.frameWorstMs = json.value("frameWorstMs", 0.0);
    figures.framesPerSecond = json.value("framesPerSecond", 0.0);
    figures.cores = json.value("cores", 0.0);
    for (const auto& file : json.value("files", nlohmann::json::array())) {
        figures.files.push_back({file.value("path", ""), file.value("bytes", std::uintmax_t{0})});
    }
    return figures;
}

}  // namespace bench
