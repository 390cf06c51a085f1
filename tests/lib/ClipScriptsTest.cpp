#include "lib/ClipScripts.h"

#include <gtest/gtest.h>

#include "img/misc/PointImg.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "timeline/gameintro_40.h"

namespace velmorra {
namespace {

std::shared_ptr<const platform::ClipDefinition> framesOf(int count) {
    auto definition = std::make_shared<platform::ClipDefinition>();
    definition->frameCount = count;
    return definition;
}

void step(platform::Stage& stage, int frames) {
    for (int i = 0; i < frames; ++i) {
        stage.stepClips();
    }
}

class ClipScriptsTest : public testing::Test {
  protected:
    platform::Run run;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
};

TEST_F(ClipScriptsTest, TheStartComicSkipsToItsCountdownAndCompletesOncePerEnd) {
    platform::AssetLibrary& library = platform::AssetLibrary::instance();
    library.load(VELMORRA_ASSET_DIR);
    registerClipScripts(library.classes());
    auto comic = std::dynamic_pointer_cast<platform::MovieClip>(library.create("StartComicsWindow"));
    ASSERT_TRUE(comic);
    int completions = 0;
    auto counter = std::make_shared<int>(0);
    comic->addEventListener(platform::Event::COMPLETE, counter, &completions,
                            [&completions](platform::Event&) { ++completions; });
    stage->addChild(comic);

    step(*stage, 1);
    EXPECT_EQ(comic->currentFrame(), 406);
    EXPECT_EQ(completions, 1);
    step(*stage, 5);
    EXPECT_EQ(completions, 1);

    comic->play();
    step(*stage, 438 - 406);
    EXPECT_EQ(comic->currentFrame(), 438);
    EXPECT_FALSE(comic->isPlaying());
    EXPECT_EQ(completions, 2);
}

TEST_F(ClipScriptsTest, TheStoryIntroPausesThreeTimesThenShowsTheMenu) {
    auto window = std::make_shared<platform::MovieClip>(framesOf(2), nullptr);
    window->stop();
    auto intro = std::make_shared<gameintro_40>(framesOf(gameintro_40::kEndFrame), nullptr);
    window->addChild(intro);
    stage->addChild(window);

    int frame = 0;  // the first step only enters frame 1
    for (int pause : gameintro_40::kPausePoints) {
        step(*stage, pause - frame);
        EXPECT_EQ(intro->currentFrame(), pause);
        EXPECT_TRUE(intro->isPaused());
        step(*stage, 3);
        EXPECT_EQ(intro->currentFrame(), pause) << "rests at its pause point";
        intro->play();
        frame = pause;
    }
    EXPECT_EQ(window->currentFrame(), 1);
    step(*stage, gameintro_40::kEndFrame - frame);
    EXPECT_EQ(window->currentFrame(), gameintro_40::kMenuFrame);
    EXPECT_FALSE(window->isPlaying());
}

TEST_F(ClipScriptsTest, APointTakesItselfAwayOnTheStage) {
    auto holder = std::make_shared<platform::Sprite>();
    auto point = std::make_shared<PointImg>(framesOf(1), nullptr);
    holder->addChild(point);
    step(*stage, 2);  // off the display nothing steps and nothing happens
    EXPECT_EQ(holder->numChildren(), 1u);

    stage->addChild(holder);
    step(*stage, 1);
    EXPECT_EQ(holder->numChildren(), 0u);
}

}  // namespace
}  // namespace velmorra
