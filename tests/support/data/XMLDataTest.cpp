/*
 * Parses a small table and reads it through XMLData, where child elements are rows, found by index
 * or name, and attributes are params.
 */
#include "support/data/XMLData.h"

#include <gtest/gtest.h>

namespace {

using velmorra::Value;
using velmorra::XMLData;

// The comment and the line breaks between elements are there to be skipped: the root must count
// two rows.
constexpr const char* kTable = R"(<?xml version="1.0"?>
<upgrades>
  <!-- a comment is no row -->
  <up_fuel cost="100" hidden="0" empty="">
    <level value="1.10"/>
    <level value="2"/>
  </up_fuel>
  <up_armor cost="250"/>
</upgrades>)";

TEST(XMLData, WalksRowsInDocumentOrder) {
    const auto table = XMLData::parse(kTable);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name(), "upgrades");
    EXPECT_EQ(table->lenght(), 2u);
    EXPECT_EQ(table->getTableAt(1)->name(), "up_armor");
    // An index past the end, a negative one and an unknown name each give an empty result.
    EXPECT_FALSE(table->getTableAt(2));
    EXPECT_FALSE(table->getTableAt(-1));
    EXPECT_FALSE(table->getTable("up_speed"));

    const auto fuel = table->getTable("up_fuel");
    ASSERT_TRUE(fuel);
    EXPECT_EQ(fuel->getTableAt(0)->getParam("value").toNumber(), 1.1);
    EXPECT_EQ(fuel->getTableAt(0)->lenght(), 0u);
    EXPECT_EQ(fuel->getParamDict(), (XMLData::Params{{"cost", "100"}, {"empty", ""}, {"hidden", "0"}}));
}

TEST(XMLData, ParamsGiveTextOrTheDefaultUnchanged) {
    const auto table = XMLData::parse(kTable);
    const auto fuel = table->getTable("up_fuel");
    const auto armor = table->getTable("up_armor");
    // A param that is present comes back as text, here "0"; the integer default is used only where
    // the attribute is missing.
    EXPECT_EQ(fuel->getParam("hidden", 0), Value("0"));
    EXPECT_EQ(armor->getParam("hidden", 0), Value(0));
    EXPECT_EQ(armor->getParam("hidden"), Value());
    // An empty attribute still counts as present, so the 5 is not used.
    EXPECT_EQ(fuel->getParam("empty", 5), Value(""));
    EXPECT_EQ(fuel->getParam("empty").toNumber(), 0.0);
    // A table over an empty node can still be asked for its name and rows.
    EXPECT_EQ(XMLData(platform::XmlNode()).name(), "");
    EXPECT_EQ(XMLData(platform::XmlNode()).lenght(), 0u);
}

TEST(XMLData, MalformedTextGivesNothing) {
    EXPECT_FALSE(XMLData::parse("<a><b></a>"));
    EXPECT_FALSE(XMLData::parse(""));
}

}  // namespace
