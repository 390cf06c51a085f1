/*
 * Runs the command line parser on lists of arguments, without a program name in front. A good list
 * gives options and a bad one gives none, with an error that names the argument at fault.
 */
#include "host/sdl/Options.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(OptionsTest, ReadsEveryOption) {
    const ParsedOptions parsed = parseOptions({"--fullscreen", "--save-dir", "/tmp/saves"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_EQ(parsed.options->saveDir, "/tmp/saves");
    EXPECT_EQ(parsed.options->action, Options::Action::Play);

    // The value may also follow an equals sign within the same argument.
    EXPECT_EQ(parseOptions({"--save-dir=here"}).options->saveDir, "here");
    EXPECT_EQ(parseOptions({"--help"}).options->action, Options::Action::Help);
    EXPECT_EQ(parseOptions({"--version"}).options->action, Options::Action::Version);
    // No arguments at all is a valid command line and leaves the defaults.
    const ParsedOptions none = parseOptions({});
    EXPECT_FALSE(none.options->fullscreen);
    EXPECT_TRUE(none.options->saveDir.empty());
}

TEST(OptionsTest, RefusesWhatItDoesNotKnowInOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // A directory left out is refused in three forms: nothing after the option, nothing after the
    // equals sign, and an empty argument.
    const Case cases[] = {
        {{"--windowed"}, "--windowed"},
        {{"level2"}, "level2"},
        {{"--save-dir"}, "--save-dir"},
        {{"--save-dir="}, "--save-dir"},
        {{"--fullscreen", "--save-dir", ""}, "--save-dir"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = parseOptions(c.args);
        EXPECT_FALSE(parsed.options) << c.args.front();
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace host
