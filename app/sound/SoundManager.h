#pragma once

#include "app/util/Vector3.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/host/SingleObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Plays every sound of the game through the engine's audio system: one-shot effects of the video
// poker and bingo screens, the spoken ball calls, the music of the game family on the one music
// source, and looping effects on pooled sources. Two settings, sound effects and music, are read
// from the preference store at every request. A missing sound plays nothing, quietly.
class SoundManager final : public engine::SingleObject<SoundManager> {
public:
    using Clip = std::shared_ptr<const engine::Sound>;

    // One-shot "Sound/VideoPoker/" + name.
    void PlayVideoPokerSound(std::string_view name);
    // "Sound/Bingo/" + name: a one-shot, or with isLoop started (or with isStop stopped) on the
    // music source, under the music setting.
    void PlayBingoSound(std::string_view name, bool isLoop = false, bool isStop = false);
    // Music "Sound/" + nameAudio from its beginning, even when it already plays; stops the music
    // when the music setting is off.
    void PlayBackGround(std::string_view nameAudio);
    // Re-applies the music of the game family in play.
    void RefrenBackGroundSates();
    // Starts (effects on, not already playing) or stops the looping effect "Sound/Bingo/" + name.
    void PlayLoopEffectSound(std::string_view name, bool isStop = false);
    // The spoken call of a ball, "Sound/Bingo/numbers/" + column letter + number.
    void PlayNumber(int number);
    // The column letter of a ball of 75-ball bingo.
    static std::string GetBallColor(int number);

    static bool CanPlaySoundEffect();
    static bool CanPlayBackSound();

    // The cached clip of path, loaded and cached on first use; none when there is no such sound.
    Clip LoadAudioClip(const std::string& path);
    // A one-shot while effects are on. The engine's one-shots are heard at full volume wherever
    // they are asked for, so the position changes nothing.
    void Play(const Clip& clip, const Vector3& position) const;
    // Slot-machine sounds are not played.
    void PlaySlotsSound(std::string_view name) const;
    // Caches clip under key unless the key is taken or the clip is none.
    void Add(const std::string& key, const Clip& clip);
    Clip Get(std::string_view key) const;

private:
    // The key of the music in m_WrokingAudioSource.
    static constexpr std::string_view backgroundKey = "backgroundKey";

    void RealPlaySound(const std::string& path, bool isLoop, bool isStop);
    // Plays path on the music source, or stops the music source.
    void PlayBacksound(const std::string& path, bool canPlay);
    void StartLoopEffect(const std::string& path);
    void StopLoopEffect(const std::string& path);
    static engine::AudioSystem* Audio() { return engine::AudioSystem::Current(); }

    std::map<std::string, Clip, std::less<>> sounds;
    // Sources in use: each looping effect under its full path, and the music under backgroundKey.
    // The music plays on the engine's one music source, so its handle stays null.
    std::map<std::string, engine::LoopHandle, std::less<>> m_WrokingAudioSource;
};
