#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Object;
class Text;
} // namespace engine

class AnimButton;

// The VIP room prompt: types the two offer lines its template holds, one after the other, then
// shows a buy button and a dismiss button. A successful VIP purchase runs the opener's action
// once and closes the prompt; the opener grants the status and opens the room.
class VIPHintController final : public engine::Component {
public:
    static constexpr float useTime = 1.4f;
    static constexpr double waitTime = 0.5;
    static constexpr double lineGap = 0.3;
    static constexpr double closeDelay = 0.5;

    static void ShowVipHint(engine::Callback<> onBuySussess);

    void StartHint();
    void WriteAll();
    void WriteLast();
    void PlayWriteSound();
    void BuyVip();
    void CloseUI();

    engine::Ref<engine::Text> content1;
    engine::Ref<engine::Text> content2;
    std::string tile01;
    std::string tile02;
    engine::Ref<engine::Object> close;
    engine::Ref<AnimButton> _TapBuy;
    engine::Ref<AnimButton> _Wait;
    engine::Callback<> _onBuySussess;
    bool closing = false;

private:
    void FindParts();
    void ShowButtons(bool shown);
    void OnPurchased(bool success, std::string amount);
    void CloseSelf();

    bool partsFound = false;
};
