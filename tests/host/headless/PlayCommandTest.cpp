/*
 * Checks the parser for play commands and the conditions it produces, without a host.
 * parsePlayLine() gives either a command or an error text, and neither for a line that is blank or
 * only a comment. A parsed condition is then tried against a JSON state through holds().
 */
#include "host/headless/PlayCommand.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using Kind = PlayCommand::Kind;
using Json = nlohmann::ordered_json;

TEST(PlayCommandTest, ReadsEachCommandWithItsArguments) {
    EXPECT_FALSE(parsePlayLine("   # only a comment").command);
    EXPECT_TRUE(parsePlayLine("").error.empty());

    const PlayCommand frames = *parsePlayLine("frames 30  # half a second").command;
    EXPECT_EQ(frames.kind, Kind::Frames);
    EXPECT_EQ(frames.count, 30);

    // The value is read as JSON, so the space inside the quotes does not split it, and the number
    // after it is the most frames to wait.
    const PlayCommand until = *parsePlayLine(R"(until screen == "main menu" 300)").command;
    EXPECT_EQ(until.kind, Kind::Until);
    EXPECT_EQ(until.count, 300);
    EXPECT_EQ(until.condition->field, "screen");
    EXPECT_EQ(until.condition->value, Json("main menu"));

    // A # inside a quoted string belongs to the value and does not start a comment.
    const PlayCommand expect = *parsePlayLine(R"(expect sounds == ["a#b", "c"])").command;
    EXPECT_EQ(expect.condition->value, Json::parse(R"(["a#b", "c"])"));

    const PlayCommand tapAt = *parsePlayLine("tap-at 240 400.5").command;
    EXPECT_EQ(tapAt.numbers, (std::vector<double>{240, 400.5}));
    const PlayCommand tilt = *parsePlayLine("tilt 0.1 0 -0.995").command;
    EXPECT_EQ(tilt.numbers, (std::vector<double>{0.1, 0, -0.995}));
    EXPECT_EQ(parsePlayLine("tap pauseWnd.continueBtn").command->text, "pauseWnd.continueBtn");
    EXPECT_EQ(parsePlayLine("key back").command->text, "back");
    EXPECT_EQ(parsePlayLine("focus off").command->kind, Kind::Focus);
    EXPECT_EQ(parsePlayLine("shot out.png").command->kind, Kind::Shot);
    EXPECT_EQ(parsePlayLine("steer -12.5").command->numbers, (std::vector<double>{-12.5}));
    // Turning steering off is told by the empty list, since a heading of 0 would be a valid
    // number.
    EXPECT_TRUE(parsePlayLine("steer off").command->numbers.empty());
}

TEST(PlayCommandTest, SaysWhatIsWrongWithALine) {
    // The lines cover missing, surplus, negative and non-numeric arguments, unknown words and
    // operators, and broken JSON. An until without a frame limit is refused too, so a wait always
    // has an end.
    const char* bad[] = {
        "fly 3",
        "frames",
        "frames -2",
        "frames ten",
        "until frame == 3",
        "expect frame ~ 3",
        "expect frame ==",
        "expect x == {oops",
        "tap-at 1",
        "tilt 1 2 x",
        "key menu",
        "focus maybe",
        "steer left",
        "steer",
        "tap",
        "tap a b",
        "state now",
    };
    for (const char* line : bad) {
        const ParsedPlayLine parsed = parsePlayLine(line);
        // Both halves matter: a bad line must give no command to run and must also say why.
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
    }
}

TEST(PlayCommandTest, ConditionsReadDottedPathsAndCompareLikeValues) {
    const Json state = Json::parse(R"({"frame": 12, "screen": null, "rocket": {"altitude": 17, "fuel": 700.0},
                                       "stage": "sky", "sounds": ["GameMusic"]})");
    struct Case {
        const char* line;
        bool holds;
    };
    // A number in a path picks an array element, as in sounds.0. Strings compare by their
    // characters, so "sky" comes before "sun" because k is before u.
    const Case cases[] = {
        {"expect frame == 12", true},
        {"expect rocket.altitude >= 17", true},
        {"expect rocket.altitude > 17", false},
        {"expect rocket.fuel == 700", true},   // 700 and 700.0 are the same number
        {"expect rocket.hp == null", true},    // a missing field reads as null
        {"expect screen.name == null", true},  // so does a path through a null
        {"expect stage != \"space\"", true},
        {"expect stage < \"sun\"", true},
        {"expect stage < 3", false},  // no order between a string and a number
        {"expect sounds.0 == \"GameMusic\"", true},
        {"expect sounds == [\"GameMusic\"]", true},
    };
    for (const Case& c : cases) {
        const PlayCommand command = *parsePlayLine(c.line).command;
        EXPECT_EQ(command.condition->holds(state), c.holds) << c.line;
    }
}

}  // namespace
}  // namespace host
