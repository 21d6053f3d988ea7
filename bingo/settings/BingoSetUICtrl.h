#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace BingoTime {

// The speed bingo settings popup: sound effects and music on or off, and feedback by e-mail to
// the support address.
class BingoSetUICtrl final : public engine::Component {
public:
    static constexpr float popSeconds = 0.3f;

    void InitUI();
    void OnChangeSoundEffect(bool isOn);
    void OnChangeMusic(bool isOn);
    void OnClickFeedBack();
    void OnClickCloseButton();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Toggle> m_SoundEffect;
    engine::Ref<engine::Toggle> m_Music;
    engine::Ref<engine::Object> m_Content;
};

} // namespace BingoTime
