#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace BingoTime {

// The settings popup of a video round, opened from its menu with the round paused: sound
// effects and music, the call speed 1 to 4 as a bar of segments, Close, which resumes a paused
// round, and the way back to the lobby, which forfeits the round.
class VdioBingoSetUICtrl final : public engine::Component {
public:
    void InitUI();
    void InitSpeed();
    static void SetButtonSate(engine::Object* button, bool isOn);
    void OnChangeSoundEffect(bool isOn);
    void OnChangeMusic(bool isOn);
    void OnClickSpeed(int index);
    void OnClickCloseButton();
    void OnClickBackDaTing();

protected:
    void Awake() override;

private:
    void OnClickSoundEffect();
    void OnClickMusic();
    void PaintSpeed() const;

    engine::Ref<engine::Object> _SoundEffectButton;
    engine::Ref<engine::Object> _MusicButton;
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Object> _speed;
    bool m_Closing = false;
};

} // namespace BingoTime
