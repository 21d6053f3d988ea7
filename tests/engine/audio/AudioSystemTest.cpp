/*
 * Drives the audio system against a recording backend, which turns each request into a text entry,
 * and compares the list with what the calls should have produced. A call that the system drops
 * shows up as a missing entry, so these tests check silence as well as sound, and order counts
 * too. The last tests leave the fixture: one passes no backend at all, the other loads sounds by
 * path through a test engine.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TempFolder;
using engine::testing::TestEngine;

namespace {

using Entries = std::vector<std::string>;

// The file need not exist, because loading does not read it; the second argument is the name that
// appears in the recorded entries.
std::shared_ptr<const Sound> MakeSound(const std::string& path) {
    return Sound::LoadFromFile("/nowhere/" + path + ".wav", path);
}

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The raw pointer is taken before the move empties the unique_ptr. The audio system then
        // owns the backend, so this pointer is good only as long as audio lives.
        recording = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
    }
    const Entries& Recorded() const { return recording->Entries(); }

    RecordingAudioBackend* recording = nullptr;
    std::unique_ptr<AudioSystem> audio;
    const std::shared_ptr<const Sound> lobby = MakeSound("Sound/BG/lobby");
    const std::shared_ptr<const Sound> click = MakeSound("Sound/VideoPoker/click");
    const std::shared_ptr<const Sound> last10 = MakeSound("Sound/Bingo/last10_1");
    const std::shared_ptr<const Sound> last15 = MakeSound("Sound/Bingo/last10_2");
};

TEST_F(AudioSystemTest, RecordsEveryRequestInOrder) {
    audio->PlayMusic(lobby);
    audio->PlayOneShot(click);
    const LoopHandle loop = audio->StartLoop(last10);
    audio->PlayMusic(lobby);
    // The volume of a one-shot is not part of its entry, so both clicks read the same in the list.
    audio->PlayOneShot(click, 0.5f);
    audio->StopLoop(loop);
    audio->StopMusic();
    // Music has already stopped here, so this call records nothing and only one music-stop is
    // expected.
    audio->StopMusic();
    EXPECT_EQ(Recorded(),
              (Entries{"music:Sound/BG/lobby", "oneshot:Sound/VideoPoker/click",
                       "loop-start:Sound/Bingo/last10_1", "music:Sound/BG/lobby",
                       "oneshot:Sound/VideoPoker/click", "loop-stop:Sound/Bingo/last10_1", "music-stop"}));
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(AudioSystemTest, MusicRestartsFromTheBeginningEvenWhenAlreadyPlaying) {
    audio->PlayMusic(lobby);
    audio->PlayMusic(lobby);
    EXPECT_EQ(Recorded(), (Entries{"music:Sound/BG/lobby", "music:Sound/BG/lobby"}));
    EXPECT_EQ(audio->CurrentMusic(), lobby.get());
}

TEST_F(AudioSystemTest, LoopSourcesArePooledAndStaleHandlesStopNothing) {
    const LoopHandle first = audio->StartLoop(last10);
    const LoopHandle second = audio->StartLoop(last15);
    EXPECT_NE(first.source, second.source);
    EXPECT_TRUE(audio->StopLoop(first));
    EXPECT_FALSE(audio->StopLoop(first));
    // The freed source is handed out again, so first and reused share a source and yet must differ
    // as handles. Three starts need only two sources, and the refused stops leave no entry.
    const LoopHandle reused = audio->StartLoop(last10);
    EXPECT_EQ(reused.source, first.source);
    EXPECT_FALSE(audio->StopLoop(first)) << "a stale handle must not stop the loop now on its source";
    EXPECT_TRUE(audio->IsLoopPlaying(reused));
    EXPECT_TRUE(audio->IsLoopPlaying(second));
    EXPECT_EQ(audio->LoopSourceCount(), 2u);
    EXPECT_EQ(Recorded(), (Entries{"loop-start:Sound/Bingo/last10_1", "loop-start:Sound/Bingo/last10_2",
                                   "loop-stop:Sound/Bingo/last10_1", "loop-start:Sound/Bingo/last10_1"}));
}

TEST_F(AudioSystemTest, EffectsMuteDropsOneShotsAndSilencesLoopsUntilUnmuted) {
    audio->PlayMusic(lobby);
    audio->StartLoop(last10, 0.8f);
    // The first loop goes to 0 and later returns to its own 0.8, not to full volume. The loop
    // begun during the mute does start and is raised to 1 on unmuting, whereas the dropped click
    // is not played afterwards.
    audio->SetEffectsMuted(true);
    EXPECT_FALSE(audio->PlayOneShot(click));
    const LoopHandle later = audio->StartLoop(last15);
    audio->SetEffectsMuted(false);
    audio->StopLoop(later);
    EXPECT_EQ(Recorded(), (Entries{"music:Sound/BG/lobby", "loop-start:Sound/Bingo/last10_1",
                                   "loop-volume:Sound/Bingo/last10_1:0", "loop-start:Sound/Bingo/last10_2",
                                   "loop-volume:Sound/Bingo/last10_1:0.8",
                                   "loop-volume:Sound/Bingo/last10_2:1", "loop-stop:Sound/Bingo/last10_2"}));
}

TEST_F(AudioSystemTest, MusicMuteSilencesWithoutStoppingAndKeepsTheVolume) {
    audio->SetMusicVolume(0.5f);
    audio->PlayMusic(lobby);
    audio->SetMusicMuted(true);
    // Muting again changes nothing, so a single volume entry of 0 is expected. The click that
    // follows still plays, since the music mute does not touch effects.
    audio->SetMusicMuted(true);
    audio->PlayOneShot(click);
    audio->SetMusicMuted(false);
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(Recorded(), (Entries{"music-volume:0.5", "music:Sound/BG/lobby", "music-volume:0",
                                   "oneshot:Sound/VideoPoker/click", "music-volume:0.5"}));
}

TEST_F(AudioSystemTest, VolumesAreClampedIntoRange) {
    audio->SetMusicVolume(2);
    EXPECT_EQ(audio->MusicVolume(), 1);
    audio->SetMusicVolume(-1);
    EXPECT_EQ(audio->MusicVolume(), 0);
    // NaN compares false with every number, so a clamp built on comparisons can let it through;
    // the volume must still read 0 afterwards.
    audio->SetMusicVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(audio->MusicVolume(), 0);
}

TEST_F(AudioSystemTest, MissingSoundPlaysNothing) {
    EXPECT_FALSE(audio->PlayMusic(nullptr));
    EXPECT_FALSE(audio->PlayOneShot(nullptr));
    EXPECT_TRUE(audio->StartLoop(nullptr).IsNull());
    EXPECT_FALSE(audio->StopLoop({}));
    EXPECT_TRUE(Recorded().empty());
}

TEST(AudioSystemBackend, NoBackendMeansSilence) {
    // A null backend is replaced by a silent one, so Backend() can be used without a null check.
    AudioSystem audio(nullptr);
    EXPECT_EQ(audio.Backend().Name(), "silent");
}

TEST(SoundResource, LoadsByPathIgnoringCaseWithoutReadingTheFile) {
    TempFolder folder;
    folder.Write("Sound/VideoPoker/button_click.wav", "not decoded until played");
    folder.Write("Sound/BG/lobby.ogg", "");
    TestEngine engine(folder.path);
    const auto click = engine->GetResources().Load<Sound>("sound/videopoker/BUTTON_CLICK");
    ASSERT_NE(click, nullptr);
    // The sound keeps the path as it was asked for, while file has the name as written on disk.
    // The request carries no extension, and both .wav and .ogg are found.
    EXPECT_EQ(click->path, "sound/videopoker/BUTTON_CLICK");
    EXPECT_EQ(click->file.filename(), "button_click.wav");
    EXPECT_NE(engine->GetResources().Load<Sound>("Sound/BG/lobby"), nullptr);
    EXPECT_EQ(engine->GetResources().Load<Sound>("Sound/BG/missing"), nullptr);
}

} // namespace
