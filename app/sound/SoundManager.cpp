/*
 * Turns a sound name into a full resource path, loads the clip through a cache and hands it to the
 * engine's audio system. Requests marked as loops go to the single music source under the music
 * setting; the others are one-shots under the effects setting. Looping effects take a separate
 * path, with one pooled source per resource path. m_WrokingAudioSource records what has been
 * started, and the stop routines act only on what it holds.
 */
#include "app/sound/SoundManager.h"

#include "app/data/PrefsKeys.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundType.h"
#include "app/util/ResourceManager.h"

namespace {

constexpr std::string_view videoPokerFolder = "Sound/VideoPoker/";
constexpr std::string_view bingoFolder = "Sound/Bingo/";
constexpr std::string_view musicFolder = "Sound/";
constexpr std::string_view ballCallFolder = "numbers/";

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += name;
    return path;
}

} // namespace

void SoundManager::PlayVideoPokerSound(std::string_view name) {
    RealPlaySound(Join(videoPokerFolder, name), false, false);
}

void SoundManager::PlayBingoSound(std::string_view name, bool isLoop, bool isStop) {
    RealPlaySound(Join(bingoFolder, name), isLoop, isStop);
}

void SoundManager::PlayBackGround(std::string_view nameAudio) {
    RealPlaySound(Join(musicFolder, nameAudio), true, false);
}

// Picks the music by game type and starts it from its beginning; with the music setting off, the
// same call stops it.
void SoundManager::RefrenBackGroundSates() {
    const bool videoPoker = GameTypeMannager::gamePlayType == GamePalyType::VideoPokers;
    PlayBackGround(videoPoker ? SoundType::VP_Background : SoundType::Bingo_Background);
}

void SoundManager::PlayLoopEffectSound(std::string_view name, bool isStop) {
    const std::string path = Join(bingoFolder, name);
    if (isStop) {
        StopLoopEffect(path);
    } else {
        StartLoopEffect(path);
    }
}

void SoundManager::PlayNumber(int number) {
    // Ball 7 gives "numbers/b7", which PlayBingoSound extends to "Sound/Bingo/numbers/b7".
    PlayBingoSound(Join(ballCallFolder, GetBallColor(number) + std::to_string(number)));
}

std::string SoundManager::GetBallColor(int number) {
    // Each column holds 15 numbers, and the tests run upwards, so only the upper bound is needed:
    // 15 is "b", 16 is "i", 45 is "n", 46 is "g" and 61 is "o".
    if (number < 16) {
        return "b";
    }
    if (number < 31) {
        return "i";
    }
    if (number < 46) {
        return "n";
    }
    if (number < 61) {
        return "g";
    }
    return "o";
}

bool SoundManager::CanPlaySoundEffect() {
    return PrefsKeys::PlayerSetSoundEffect.Get();
}

bool SoundManager::CanPlayBackSound() {
    return PrefsKeys::PlayerSetBackgroundMusic.Get();
}

SoundManager::Clip SoundManager::LoadAudioClip(const std::string& path) {
    if (Clip cached = Get(path)) {
        return cached;
    }
    Clip clip = ResourceManager::instance().LoadAsset<engine::Sound>("GameSound", path);
    // Add ignores an empty clip, so a failed load is not remembered and the next request tries
    // again.
    Add(path, clip);
    return clip;
}

void SoundManager::Play(const Clip& clip, const Vector3& /*position*/) const {
    if (CanPlaySoundEffect() && Audio() != nullptr) {
        Audio()->PlayOneShot(clip);
    }
}

void SoundManager::PlaySlotsSound(std::string_view /*name*/) const {}

void SoundManager::Add(const std::string& key, const Clip& clip) {
    if (clip) {
        sounds.try_emplace(key, clip);
    }
}

SoundManager::Clip SoundManager::Get(std::string_view key) const {
    const auto found = sounds.find(key);
    return found != sounds.end() ? found->second : nullptr;
}

void SoundManager::RealPlaySound(const std::string& path, bool isLoop, bool isStop) {
    if (isLoop) {
        // A stop request and a disabled music setting both arrive as canPlay = false. isStop has
        // no effect on one-shots.
        PlayBacksound(path, CanPlayBackSound() && !isStop);
        return;
    }
    // Loaded even while effects are off, so switching them on plays without a load.
    const Clip clip = LoadAudioClip(path);
    if (clip) {
        Play(clip, Vector3{});
    }
}

void SoundManager::PlayBacksound(const std::string& path, bool canPlay) {
    const auto registered = m_WrokingAudioSource.find(backgroundKey);
    if (canPlay) {
        if (registered == m_WrokingAudioSource.end()) {
            // The entry marks the music as started, even if the clip turns out to be missing;
            // without it the stop branch below would do nothing.
            m_WrokingAudioSource.emplace(backgroundKey, engine::LoopHandle{});
        }
        // A missing clip leaves whatever the music source plays as it is.
        if (const Clip clip = LoadAudioClip(path); clip && Audio() != nullptr) {
            Audio()->PlayMusic(clip);
        }
        return;
    }
    if (registered != m_WrokingAudioSource.end()) {
        if (Audio() != nullptr) {
            Audio()->StopMusic();
        }
        m_WrokingAudioSource.erase(registered);
    }
}

void SoundManager::StartLoopEffect(const std::string& path) {
    // The setting is checked only when a loop starts. StopLoopEffect ignores it, so a running loop
    // can still be ended after effects are switched off.
    if (!CanPlaySoundEffect() || m_WrokingAudioSource.contains(path)) {
        return;
    }
    const Clip clip = LoadAudioClip(path);
    if (!clip || Audio() == nullptr) {
        return;
    }
    m_WrokingAudioSource.emplace(path, Audio()->StartLoop(clip));
}

void SoundManager::StopLoopEffect(const std::string& path) {
    const auto registered = m_WrokingAudioSource.find(path);
    if (registered == m_WrokingAudioSource.end()) {
        return;
    }
    if (Audio() != nullptr) {
        Audio()->StopLoop(registered->second);
    }
    // The entry goes even without an audio system; if it stayed, StartLoopEffect would take the
    // loop as still playing and refuse to start it.
    m_WrokingAudioSource.erase(registered);
}
