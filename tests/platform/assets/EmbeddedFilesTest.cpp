/*
 * Compares embedded file bytes with known text and, for the game's tables, with the XML files in
 * the source folder.
 */
#include "platform/assets/EmbeddedFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace assets_test {
std::span<const platform::EmbeddedBytes> embeddedFixture();
}

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedFiles, HoldTheBytesOfEachFileByName) {
    const auto files = assets_test::embeddedFixture();
    const std::string xml = "<table>\n  <row id=\"a\" price=\"10\"/>\n</table>\n";
    EXPECT_EQ(platform::findEmbedded(files, "sample.xml"), xml);
    // The length is given because a view made from the bare literal would end at the zero byte.
    EXPECT_EQ(platform::findEmbedded(files, "nul.bin"), std::string_view("x\0y\n", 4));
    EXPECT_TRUE(platform::findEmbedded(files, "empty.txt").empty());
    // A missing name looks the same as an empty file, so the count below is what shows that the
    // empty one is held.
    EXPECT_TRUE(platform::findEmbedded(files, "missing.xml").empty());
    EXPECT_EQ(files.size(), 3u);
}

TEST(EmbeddedFiles, GameTablesMatchTheirSources) {
    const std::filesystem::path tables = std::filesystem::path(VELMORRA_SOURCE_DIR) / "assets/tables";
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tables)) {
        if (entry.path().extension() == ".xml") {
            SCOPED_TRACE(entry.path().filename().string());
            EXPECT_EQ(platform::embeddedFile(entry.path().filename().string()), readFile(entry.path()));
            ++count;
        }
    }
    // The loop finds tables whose bytes differ; the equal count finds an embedded table whose
    // source is gone.
    EXPECT_EQ(platform::embeddedTables().size(), count);
    EXPECT_TRUE(platform::embeddedFile("no-such-table.xml").empty());
}

}  // namespace
