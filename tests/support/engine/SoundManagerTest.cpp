/*
 * Plays short and long sounds through the one shared sound manager, steps the clock frame by frame
 * and checks handler state, group state and the samples the recorder received. A sound plays when
 * both its own handler and its category allow it, and many tests separate the two kinds of pause:
 * a sound stopped by hand stays stopped, while one held by its category resumes with it. Volumes
 * multiply down from category to sound, and names live in a table beside the groups. Since the
 * manager is a single instance, what one step leaves in it carries into the next step of the same
 * test.
 */
#include "support/engine/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/sound/SoundChannel.h"
#include "support/data/UserData.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundFixture.h"
#include "support/engine/SoundHandler.h"

namespace velmorra {
namespace {

using SoundManagerTest = SoundFixture;
// Three frames advance a sound by 100 ms, so one frame mixes 1470 sample frames: the beep lasts 3
// frames and the one-second music 30.
constexpr std::size_t kBeepFrames = 4410;
constexpr std::size_t kMusicFrames = 44100;

TEST_F(SoundManagerTest, ALoopCountGivesThatManyPassesMore) {
    struct Case {
        std::int32_t loops;
        std::size_t passes;
    };
    // The loop count is the number of repeats after the first pass: 0 gives 4410 sample frames, 2
    // gives 3 * 4410 = 13230. Twenty frames outlast the longer case, which needs 9.
    for (const Case c : {Case{0, 1}, Case{2, 3}}) {
        recorder.clearSamples();
        auto handler = SoundManager::instance().add("Beep", SoundManager::SFX, 0, c.loops);
        frame(20);
        EXPECT_EQ(heardFrames(), c.passes * kBeepFrames) << c.loops;
        EXPECT_TRUE(handler->isOver());
        // A finished handler has left its category, so the group holds nothing for it either.
        EXPECT_EQ(handler->category(), nullptr);
        EXPECT_TRUE(SoundManager::instance().getGroup(SoundManager::SFX)->sounds().empty());
    }
    auto forever = SoundManager::instance().add("Beep", SoundManager::SFX, 0, SoundManager::kForever);
    frame(90);  // 30 passes
    EXPECT_TRUE(forever->isPlaying());
    // The first pass costs no loop; passes 2 to 30 have each taken one off the count, hence 29.
    EXPECT_EQ(forever->loopCount(), SoundManager::kForever - 29);
}

// Starting at 500 ms leaves 22050 sample frames of the first pass, and the one repeat starts from
// 0 and adds the full 44100. Together that is 45 frames of play, within the 60 stepped.
TEST_F(SoundManagerTest, OnlyTheFirstPassStartsAtTheStartPosition) {
    auto handler = SoundManager::instance().add("Music", SoundManager::SFX, 500, 1);
    EXPECT_DOUBLE_EQ(handler->soundChannel()->position(), 500.0);
    frame(60);
    EXPECT_EQ(heardFrames(), kMusicFrames / 2 + kMusicFrames);
    EXPECT_TRUE(handler->isOver());
}

TEST_F(SoundManagerTest, StopAndPlayResumeWhereTheSoundStopped) {
    auto handler = SoundManager::instance().add("Music", SoundManager::MUSIC, 0, 0);
    frame(3);
    handler->stop();
    EXPECT_FALSE(handler->isPlaying());
    EXPECT_DOUBLE_EQ(handler->pausePosition(), 100.0);
    // The new channel opens at the stored 100 ms, not at the start position 0 the sound was added
    // with.
    handler->play();
    EXPECT_DOUBLE_EQ(handler->soundChannel()->position(), 100.0);
}

TEST_F(SoundManagerTest, StoppingEverythingResumesOnlyWhatPlayed) {
    SoundManager& sounds = SoundManager::instance();
    auto music = sounds.add("Music", SoundManager::MUSIC, 0, 0);
    auto effect = sounds.add("Music", SoundManager::SFX, 0, 0);
    auto stoppedBefore = sounds.add("Music", SoundManager::SFX, 0, 0);
    frame(3);
    // Stopped by hand before its category stops, so the later play() must leave it alone.
    stoppedBefore->stop();
    sounds.stop();
    EXPECT_FALSE(sounds.isPlaying());
    EXPECT_FALSE(music->isPlaying());
    music->stop();  // paused by its category: stays marked
    frame(3);
    sounds.play();
    EXPECT_TRUE(sounds.isPlaying());
    ASSERT_TRUE(music->isPlaying());
    EXPECT_DOUBLE_EQ(music->soundChannel()->position(), 100.0);
    EXPECT_DOUBLE_EQ(effect->soundChannel()->position(), 100.0);
    EXPECT_FALSE(stoppedBefore->isPlaying());
}

TEST_F(SoundManagerTest, ASoundInACategoryThatDoesNotPlayWaitsForIt) {
    SoundManager& sounds = SoundManager::instance();
    sounds.stop(SoundManager::MUSIC);
    auto music = sounds.add("Music", SoundManager::MUSIC, 200, 0);
    // Adding to category 2 creates its group, which here starts out not playing, so the sound
    // waits until the play() for all categories below.
    auto unknownGroup = sounds.add("Music", 2, 0, 0);
    ASSERT_NE(sounds.getGroup(2), nullptr);
    EXPECT_FALSE(sounds.isPlaying(2));
    frame(3);
    EXPECT_EQ(heardFrames(), 0U);
    sounds.play(SoundManager::MUSIC);
    EXPECT_DOUBLE_EQ(music->soundChannel()->position(), 200.0);
    EXPECT_FALSE(unknownGroup->isPlaying());
    sounds.play();
    EXPECT_TRUE(unknownGroup->isPlaying());
}

// The heard volume is category times sound: 1.0 * 0.5 = 0.5. While muted it reads 0, yet the
// category's new 0.5 is remembered, so lifting the mute gives 0.5 * 0.5 = 0.25 and not the old
// 0.5.
TEST_F(SoundManagerTest, MutingHoldsTheVolumeUntilLifted) {
    SoundManager& sounds = SoundManager::instance();
    sounds.setVolume(1.0, SoundManager::MUSIC);
    auto music = sounds.add("Music", SoundManager::MUSIC, 0, 0);
    music->setVolume(0.5);
    EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.5);
    sounds.mute(true, SoundManager::MUSIC);
    EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.0);
    sounds.setVolume(0.5, SoundManager::MUSIC);
    EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.0);
    frame(1);
    EXPECT_EQ(recorder.samples().back(), 0.0F);
    sounds.mute(false, SoundManager::MUSIC);
    EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.25);
    frame(1);
    EXPECT_FLOAT_EQ(recorder.samples().back(), 0.125F);
}

TEST_F(SoundManagerTest, MutesAreReadAndToggledPerCategory) {
    SoundManager& sounds = SoundManager::instance();
    sounds.mute(true, SoundManager::SFX);
    EXPECT_FALSE(sounds.isMuted());
    EXPECT_TRUE(sounds.isMuted(SoundManager::SFX));
    // Toggling without a category flips each one by itself: the muted SFX opens while the open
    // MUSIC goes silent. Reading without a category gives true once both are muted.
    sounds.toggleMute();
    EXPECT_FALSE(sounds.isMuted(SoundManager::SFX));
    EXPECT_TRUE(sounds.isMuted(SoundManager::MUSIC));
    sounds.mute(true);
    EXPECT_TRUE(sounds.isMuted());

    // Category 7 has no group. Reading it gives false or null, and toggling it or setting its
    // volume does not create one, unlike adding a sound.
    EXPECT_FALSE(sounds.isMuted(7));
    EXPECT_FALSE(sounds.isPlaying(7));
    EXPECT_EQ(sounds.getGroup(7), nullptr);
    sounds.togglePlaying(7);
    sounds.setVolume(0.1, 7);
    EXPECT_EQ(sounds.getGroup(7), nullptr);
    sounds.togglePlaying();
    EXPECT_FALSE(sounds.isPlaying(SoundManager::SFX));
    EXPECT_FALSE(sounds.isPlaying(SoundManager::MUSIC));
}

TEST_F(SoundManagerTest, ClearingKeepsThePlayStateAndForgetsNames) {
    SoundManager& sounds = SoundManager::instance();
    auto shop = sounds.addWithName("shop", "Music", SoundManager::MUSIC, 0, SoundManager::kForever);
    EXPECT_EQ(sounds.getSoundByName("shop"), shop);
    sounds.clear(SoundManager::MUSIC);
    EXPECT_TRUE(sounds.isPlaying(SoundManager::MUSIC));
    EXPECT_FALSE(shop->isPlaying());
    EXPECT_EQ(sounds.getSoundByName("shop"), nullptr);
    EXPECT_TRUE(sounds.add("Music", SoundManager::MUSIC, 0, 0)->isPlaying());

    auto first = sounds.addWithName("shop", "Music", SoundManager::MUSIC);
    auto second = sounds.addWithName("shop", "Music", SoundManager::MUSIC);
    EXPECT_EQ(sounds.getSoundByName("shop"), second);
    EXPECT_TRUE(first->isPlaying()) << "replaced in the table, still playing";
    // Clearing the replaced handler must not take the name away from the handler that holds it
    // now.
    first->clear();
    EXPECT_EQ(sounds.getSoundByName("shop"), second);
    sounds.clear();
    EXPECT_EQ(sounds.getSoundByName("shop"), nullptr);
    EXPECT_TRUE(sounds.getGroup(SoundManager::MUSIC)->sounds().empty());

    sounds.addWithName("chime", "Beep", SoundManager::SFX);
    // A beep lasts 3 frames, so five are enough for it to end and for its name to be dropped.
    frame(5);
    EXPECT_EQ(sounds.getSoundByName("chime"), nullptr) << "gone with its last pass";
}

// A restart always moves the position to 0, but whether sound follows depends on why the handler
// was silent: stopped by hand it stays silent even when its category plays again, held by its
// category it starts with it.
TEST_F(SoundManagerTest, RestartRewindsAndPlaysOnlyWhatPlayed) {
    SoundManager& sounds = SoundManager::instance();
    auto playing = sounds.add("Music", SoundManager::MUSIC, 300, 0);
    auto paused = sounds.add("Music", SoundManager::SFX, 300, 0);
    paused->stop();
    playing->restart();
    EXPECT_DOUBLE_EQ(playing->soundChannel()->position(), 0.0);

    sounds.stop(SoundManager::SFX);
    auto pausedByCategory = sounds.add("Music", SoundManager::SFX, 400, 0);
    paused->restart();
    pausedByCategory->restart();
    EXPECT_FALSE(paused->isPlaying());
    EXPECT_DOUBLE_EQ(paused->pausePosition(), 0.0);
    sounds.play(SoundManager::SFX);
    EXPECT_FALSE(paused->isPlaying());
    ASSERT_TRUE(pausedByCategory->isPlaying());
    EXPECT_DOUBLE_EQ(pausedByCategory->soundChannel()->position(), 0.0);
}

// An unknown symbol still yields a handler. With no pass to finish it never becomes over, so it
// remains in its group.
TEST_F(SoundManagerTest, AHandlerWithoutAPassWaitsInItsCategory) {
    auto silent = SoundManager::instance().add("NoSuchSound", SoundManager::SFX, 0, 0);
    frame(10);
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_FALSE(silent->isOver());
    EXPECT_EQ(SoundManager::instance().getGroup(SoundManager::SFX)->sounds().size(), 1U);
}

TEST_F(SoundManagerTest, VolumesGoThroughTheSaveStore) {
    UserData& store = UserData::instance();
    SoundManager& sounds = SoundManager::instance();
    EXPECT_DOUBLE_EQ(sounds.getGroup(SoundManager::SFX)->volume(), 1.0);
    EXPECT_DOUBLE_EQ(sounds.getGroup(SoundManager::MUSIC)->volume(), 0.8);
    // The default is already in the store before this test calls save().
    EXPECT_EQ(store.getData("music_vol"), Value(0.8));

    sounds.getGroup(SoundManager::MUSIC)->setVolume(0.3);
    sounds.getGroup(SoundManager::SFX)->setVolume(0.7);
    sounds.save();
    EXPECT_EQ(store.getData("music_vol"), Value(0.3));
    EXPECT_EQ(store.getData("sfx_vol"), Value(0.7));

    // The store changes behind the manager's back; the group takes the new value when load() reads
    // it.
    store.setData("music_vol", 0.5);
    sounds.load();
    EXPECT_DOUBLE_EQ(sounds.getGroup(SoundManager::MUSIC)->volume(), 0.5);
}

}  // namespace
}  // namespace velmorra
