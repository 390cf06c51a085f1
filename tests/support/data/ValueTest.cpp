/*
 * Pins how Value converts between text, numbers and truth values, and that it keeps the type it
 * was made with.
 */
#include "support/data/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmorra::Value;

TEST(Value, TextConvertsToNumbersAsTablesNeedIt) {
    struct Case {
        const char* text;
        double number;  // NaN for none
        int integer;
    };
    // Integers are cut towards zero, so -2.5 gives -2. Outer spaces are ignored and empty text is
    // 0, but text that is not wholly a finite number gives NaN, and 0 as an integer.
    const Case cases[] = {
        {"1.9", 1.9, 1},  {"0.05", 0.05, 0}, {"1.10", 1.1, 1}, {"-2.5", -2.5, -2}, {"", 0, 0},
        {" 12 ", 12, 12}, {"+3", 3, 3},      {"abc", NAN, 0},  {"1x", NAN, 0},     {"inf", NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Value value(c.text);
        // NaN equals nothing, itself included, so it needs its own check.
        if (std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(value.toNumber()));
        } else {
            EXPECT_EQ(value.toNumber(), c.number);
        }
        EXPECT_EQ(value.toInt(), c.integer);
    }
}

TEST(Value, KeepsItsTypeAndConvertsLoosely) {
    EXPECT_EQ(Value(2.0).type(), Value::Type::Real);
    EXPECT_EQ(Value(2).type(), Value::Type::Integer);
    EXPECT_EQ(Value("t").type(), Value::Type::Text);
    EXPECT_NE(Value(2.0), Value(2));
    EXPECT_EQ(Value(2.0).toText(), "2");
    EXPECT_EQ(Value(0.1).toText(), "0.1");
    EXPECT_EQ(Value(true).toNumber(), 1.0);
    EXPECT_FALSE(Value("").toBool());
    // Text is true whenever it isn't empty, whatever number it spells.
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_FALSE(Value(std::nan("")).toBool());
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    // 3000000000 - 4294967296 = -1294967296.
    EXPECT_EQ(Value(3e9).toInt(), -1294967296) << "cut to 32 bits";
}

}  // namespace
