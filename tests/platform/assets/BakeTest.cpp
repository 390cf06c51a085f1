#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

const std::string root = VELMORRA_TEST_ASSET_DIR;

/// A PNG's pixel size from its header, without decoding it.
std::array<int, 2> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto big = [&header](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {big(16), big(20)};
}

struct BakedPicture {
    const char* symbol;
    const char* file;
    double width, height, originX, originY, scale;
    int pixelWidth, pixelHeight;
};

// Reckoned from the fixtures' roots: a viewBox twice the size of width by height halves the origin,
// and pictures below bg/ keep their size.
const BakedPicture expected[] = {
    {"TestBody", "art/test/TestBody.png", 34, 150, 17, 0, 2, 68, 300},
    {"TestFlame", "art/test/TestFlame.png", 20, 10, 10, 5, 2, 40, 20},
    {"TestTile", "art/test/bg/TestTile.png", 100, 50, 0, 0, 1, 100, 50},
};

TEST(Bake, ManifestGivesSizeOriginAndScaleOfEveryPicture) {
    std::ifstream in(root + "/manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    ASSERT_EQ(manifest.at("pictures").size(), std::size(expected));
    for (const BakedPicture& picture : expected) {
        SCOPED_TRACE(picture.symbol);
        const auto& entry = manifest.at("pictures").at(picture.symbol);
        EXPECT_EQ(entry.at("file"), picture.file);
        EXPECT_DOUBLE_EQ(entry.at("width"), picture.width);
        EXPECT_DOUBLE_EQ(entry.at("height"), picture.height);
        EXPECT_DOUBLE_EQ(entry.at("originX"), picture.originX);
        EXPECT_DOUBLE_EQ(entry.at("originY"), picture.originY);
        EXPECT_DOUBLE_EQ(entry.at("scale"), picture.scale);
        const auto [width, height] = pngSize(root + "/" + picture.file);
        EXPECT_EQ(width, picture.pixelWidth);
        EXPECT_EQ(height, picture.pixelHeight);
        // A picture baked at twice its size comes with a copy at its size, for screens that show it so.
        if (picture.scale == 2) {
            std::string half = picture.file;
            half.insert(half.size() - 4, ".half");  // before ".png"
            EXPECT_EQ(entry.at("half"), half);
            EXPECT_EQ(pngSize(root + "/" + half), (std::array<int, 2>{width / 2, height / 2}));
        } else {
            EXPECT_FALSE(entry.contains("half"));
        }
    }
    EXPECT_EQ(manifest.at("clips"), nlohmann::json::array({"clips/test/fixture.xml"}));
    EXPECT_TRUE(std::ifstream(root + "/" + manifest.at("font").get<std::string>()).good());
}

}  // namespace
