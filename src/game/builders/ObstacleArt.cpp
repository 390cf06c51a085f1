/*
 * Reads an obstacle's collision outline from named marker children of its clip, then takes those
 * markers off. `of` looks the symbol up in a table kept for the run, calls `read` only on a miss,
 * and strips the recorded names from whichever clip it was given. `read` itself removes nothing,
 * so size and marker places are taken from the complete clip.
 */
#include "game/builders/ObstacleArt.h"

#include <map>

#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {

constexpr const char* kPoint = "point";
constexpr const char* kSecondPolygon = "_1point";
constexpr const char* kCentre = "center";
constexpr const char* kRadius = "radius";
constexpr const char* kNoRadius = "ERROR: radius point is not set for image ";

/// The outlines read so far in this run, by art symbol.
struct Outlines {
    std::map<std::string, ObstacleArt, std::less<>> bySymbol;
};

std::shared_ptr<platform::DisplayObject> marker(const platform::MovieClip& clip, const std::string& name) {
    return clip.getChildByName(name);
}

/// Markers `prefix`0, `prefix`1, ... up to the first missing one, as vertices in half-size units.
std::vector<platform::Point> polygon(const platform::MovieClip& clip, const std::string& prefix,
                                     platform::Point half, std::vector<std::string>& names) {
    std::vector<platform::Point> vertices;
    for (int k = 0;; ++k) {
        const std::string name = prefix + std::to_string(k);
        const auto point = marker(clip, name);
        if (!point) {
            return vertices;
        }
        vertices.push_back({point->x() / half.x, point->y() / half.y});
        names.push_back(name);
    }
}

}  // namespace

const ObstacleArt& ObstacleArt::of(const std::string& symbol, platform::MovieClip& clip) {
    auto& known = platform::Run::current().single<Outlines>().bySymbol;
    auto found = known.find(symbol);
    // A map keeps its entries in place as others are added, so the reference returned below stays
    // valid when later symbols are read.
    if (found == known.end()) {
        found = known.emplace(symbol, read(symbol, clip)).first;
    }
    for (const std::string& name : found->second.markers) {
        clip.removeChildByName(name);
    }
    return found->second;
}

ObstacleArt ObstacleArt::read(const std::string& symbol, platform::MovieClip& clip) {
    ObstacleArt art;
    art.size = {clip.width(), clip.height()};
    // On an 80 by 40 px clip the halves are 40 and 20, so a marker at (20, -10) becomes the vertex
    // (0.5, -0.5).
    const platform::Point half{art.size.x / 2, art.size.y / 2};
    // A flat or empty clip would divide by zero in `polygon`; circles stay in px and are read
    // regardless.
    if (half.x > 0 && half.y > 0) {
        if (auto first = polygon(clip, kPoint, half, art.markers); !first.empty()) {
            art.polygons.push_back(std::move(first));
            if (auto second = polygon(clip, kSecondPolygon, half, art.markers); !second.empty()) {
                art.polygons.push_back(std::move(second));
            }
        }
    }
    for (int k = 0;; ++k) {
        const std::string centreName = kCentre + std::to_string(k);
        const auto centre = marker(clip, centreName);
        if (!centre) {
            break;
        }
        const std::string radiusName = kRadius + std::to_string(k);
        const auto rim = marker(clip, radiusName);
        Circle circle;
        circle.centre = {centre->x(), centre->y()};
        art.markers.push_back(centreName);
        if (rim) {
            // With the centre at (10, 0) and the rim at (13, 4) the radius is 5.
            circle.radius = (platform::Point{rim->x(), rim->y()} - circle.centre).length();
            art.markers.push_back(radiusName);
        } else {
            Zylo::log(kNoRadius + symbol);
        }
        art.circles.push_back(circle);
    }
    return art;
}

}  // namespace velmorra
