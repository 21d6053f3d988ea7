/*
 * Checks which audio requests the sound manager makes for given preference switches, game family
 * and clip names. No sound needs to be heard: the audio system is given a recording backend, and
 * each test compares its list of text entries, in order, with the expected one. Preferences, the
 * current game family and the running music or loops all carry over from one request to the next,
 * so tests clear the recording or return to silence between cases where that matters.
 */
#include "app/sound/SoundManager.h"

#include "app/data/PrefsKeys.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundType.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::testing::TestEngine;

namespace {

using Entries = std::vector<std::string>;

// Entries have the form kind:path, where the path is the clip's resource path without an
// extension.
constexpr const char* vpMusic = "music:Sound/VideoPoker/backgroundVP";
constexpr const char* bingoMusic = "music:Sound/Bingo/backgroundBingo";

// The sound manager over the generated sound files, with the audio requests written down.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() : engine(ORVANTA_RESOURCE_DIR) {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move, because the audio system owns the backend from then on; the
        // pointer is good for as long as the engine lives.
        recording = backend.get();
        engine->AddSystem<engine::AudioSystem>(std::move(backend));
    }
    // The game family is a static value that would otherwise leak into the next test.
    ~SoundManagerTest() override { GameTypeMannager::gamePlayType = GamePalyType::None; }

    static SoundManager& sound() { return SoundManager::instance(); }
    // Only the value 1 turns a switch on; 0 and 2 both count as off.
    static void SetSwitches(int effects, int music) {
        engine::Prefs::SetInt(PrefsKeys::PlayerSetSoundEffect.name, effects);
        engine::Prefs::SetInt(PrefsKeys::PlayerSetBackgroundMusic.name, music);
    }
    const Entries& Recorded() const { return recording->Entries(); }

    // Declared before the engine, so it is destroyed after it.
    ScopedPrefsStore prefs;
    TestEngine engine;
    engine::RecordingAudioBackend* recording = nullptr;
};

TEST_F(SoundManagerTest, EachSwitchSilencesOnlyItsOwnSounds) {
    // Listed in the order of the effect calls in the loop below. The last entry comes from
    // PlayNumber(7), since 7 lies in the b column.
    const Entries effects{"oneshot:Sound/VideoPoker/button_click", "oneshot:Sound/Bingo/daub",
                          "loop-start:Sound/Bingo/last10_1", "oneshot:Sound/Bingo/numbers/b7"};
    const struct {
        const char* name;
        int effects; // -1: never written, the default
        int music;
        bool effectsHeard;
        bool musicHeard;
    } cases[] = {
        {"both on by default", -1, -1, true, true}, {"both on", 1, 1, true, true},
        {"effects off", 0, 1, false, true},         {"music off", 1, 0, true, false},
        {"both off", 0, 0, false, false},           {"only 1 means on", 2, 2, false, false},
    };
    for (const auto& c : cases) {
        // Removes the values of the previous case, so that the row with -1 really meets unwritten
        // switches.
        engine::Prefs::DeleteAll();
        if (c.effects >= 0) {
            SetSwitches(c.effects, c.music);
        }
        // Drops what the clean-up of the previous case recorded.
        recording->Clear();
        sound().PlayBackGround(SoundType::VP_Background);
        sound().PlayVideoPokerSound(SoundType::click);
        sound().PlayBingoSound(SoundType::daub);
        sound().PlayLoopEffectSound(SoundType::last10_1);
        sound().PlayNumber(7);
        Entries expected;
        if (c.musicHeard) {
            expected.emplace_back(vpMusic);
        }
        if (c.effectsHeard) {
            expected.insert(expected.end(), effects.begin(), effects.end());
        }
        EXPECT_EQ(Recorded(), expected) << c.name;
        // Returns to silence for the next case: a loop left running would not record a second
        // loop-start, and music left running could add a music-stop.
        SetSwitches(1, 0);
        sound().PlayBackGround(SoundType::VP_Background);
        sound().PlayLoopEffectSound(SoundType::last10_1, true);
    }
}

TEST_F(SoundManagerTest, SwitchesAreReadAtEveryRequest) {
    SetSwitches(0, 1);
    sound().PlayVideoPokerSound(SoundType::click);
    SetSwitches(1, 1);
    sound().PlayVideoPokerSound(SoundType::click);
    // Two requests leave one entry, because the first was made with effects off.
    EXPECT_EQ(Recorded(), Entries{"oneshot:Sound/VideoPoker/button_click"});
    EXPECT_NE(sound().Get("Sound/VideoPoker/button_click"), nullptr)
        << "the clip is cached even by a request made while effects were off";
}

TEST_F(SoundManagerTest, MusicFollowsTheGameFamilyAndRestartsFromTheBeginning) {
    const struct {
        GamePalyType family;
        const char* music;
    } cases[] = {
        {GamePalyType::VideoPokers, vpMusic},
        {GamePalyType::SpecialBingo, bingoMusic},
        {GamePalyType::VideoBingo, bingoMusic},
        {GamePalyType::None, bingoMusic},
    };
    for (const auto& c : cases) {
        recording->Clear();
        GameTypeMannager::gamePlayType = c.family;
        sound().RefrenBackGroundSates();
        // The second call records the same music again, so a refresh restarts a track that is
        // already playing.
        sound().RefrenBackGroundSates();
        EXPECT_EQ(Recorded(), (Entries{c.music, c.music})) << GamePalyTypeName(c.family);
    }
}

TEST_F(SoundManagerTest, MusicOffStopsItAndMusicOnStartsItAgainFromTheBeginning) {
    GameTypeMannager::gamePlayType = GamePalyType::SpecialBingo;
    sound().RefrenBackGroundSates();
    SetSwitches(1, 0);
    sound().RefrenBackGroundSates();
    // Music is already stopped here, so this call adds no entry.
    sound().RefrenBackGroundSates();
    SetSwitches(1, 1);
    sound().RefrenBackGroundSates();
    EXPECT_EQ(Recorded(), (Entries{bingoMusic, "music-stop", bingoMusic}))
        << "a second stop finds no music to stop";
    EXPECT_TRUE(engine::AudioSystem::Current()->IsMusicPlaying());
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothingAndLeavesTheMusicAsItIs) {
    sound().PlayBackGround(SoundType::VP_Background);
    // This path is taken from below Sound/, while the effect calls add their own game's folder.
    sound().PlayBackGround("Bingo/no_such_music");
    sound().PlayVideoPokerSound("no_such_sound");
    sound().PlayBingoSound("no_such_sound");
    sound().PlayLoopEffectSound("no_such_loop");
    sound().PlayLoopEffectSound("no_such_loop", true);
    EXPECT_EQ(Recorded(), Entries{vpMusic});
    EXPECT_EQ(sound().LoadAudioClip("Sound/VideoPoker/no_such_sound"), nullptr);
    // Switching music off now records a music-stop, which proves that the first track was still
    // playing after all the failed requests.
    SetSwitches(1, 0);
    sound().RefrenBackGroundSates();
    EXPECT_EQ(Recorded(), (Entries{vpMusic, "music-stop"}));
}

TEST_F(SoundManagerTest, LoopingEffectsStartOnceAndStopWhateverTheEffectsSwitch) {
    sound().PlayLoopEffectSound(SoundType::last10_1);
    // Already looping, so nothing is recorded; the next name differs and gets a source of its own.
    sound().PlayLoopEffectSound(SoundType::last10_1);
    sound().PlayLoopEffectSound(SoundType::last10_2);
    SetSwitches(0, 1);
    // Passing true stops the loop even with effects off. The repeated stop finds nothing to stop,
    // and the start after it is dropped because of the switch.
    sound().PlayLoopEffectSound(SoundType::last10_1, true);
    sound().PlayLoopEffectSound(SoundType::last10_1, true);
    sound().PlayLoopEffectSound(SoundType::last10_1);
    SetSwitches(1, 1);
    sound().PlayLoopEffectSound(SoundType::last10_2, true);
    // Both loops have stopped, so this start takes a free source and the count stays at 2 instead
    // of growing to 3.
    sound().PlayLoopEffectSound(SoundType::last10_1);
    EXPECT_EQ(Recorded(), (Entries{"loop-start:Sound/Bingo/last10_1", "loop-start:Sound/Bingo/last10_2",
                                   "loop-stop:Sound/Bingo/last10_1", "loop-stop:Sound/Bingo/last10_2",
                                   "loop-start:Sound/Bingo/last10_1"}));
    EXPECT_EQ(engine::AudioSystem::Current()->LoopSourceCount(), 2U) << "stopped sources are reused";
}

TEST_F(SoundManagerTest, ALoopedBingoSoundPlaysOnTheMusicSourceUnderTheMusicSwitch) {
    sound().PlayBingoSound(SoundType::last15, true);
    sound().PlayBingoSound(SoundType::last15, true, true);
    SetSwitches(1, 0);
    // With music off the clip is not started again, so the list holds a single music entry for the
    // three calls.
    sound().PlayBingoSound(SoundType::last15, true);
    EXPECT_EQ(Recorded(), (Entries{"music:Sound/Bingo/last15", "music-stop"}));
}

TEST_F(SoundManagerTest, BallCallsTakeTheLetterOfTheirColumn) {
    // The rows are the first and last number of each column of fifteen: 15 is still b15, while 16
    // is already i16.
    const struct {
        int number;
        const char* call;
    } cases[] = {
        {1, "b1"},   {15, "b15"}, {16, "i16"}, {30, "i30"}, {31, "n31"},
        {45, "n45"}, {46, "g46"}, {60, "g60"}, {61, "o61"}, {75, "o75"},
    };
    for (const auto& c : cases) {
        recording->Clear();
        sound().PlayNumber(c.number);
        EXPECT_EQ(Recorded(), Entries{std::string("oneshot:Sound/Bingo/numbers/") + c.call}) << c.number;
    }
}

} // namespace
