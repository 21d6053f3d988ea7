#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Object;
} // namespace engine

// The five-star rate prompt: more than three stars submitted open the store page; any answer
// is stored so that the game stops asking. Nothing in the game opens it.
class RateGameUICtrl final : public engine::Component {
public:
    static constexpr float scaleSeconds = 0.5f;
    static constexpr double closeDelay = 0.5;
    // Submitting more stars than this opens the store page.
    static constexpr int storeStars = 3;

    engine::Ref<engine::Object> m_StartList;
    engine::Ref<engine::Object> m_Content;
    int m_CurrentStartCount = 0;
    engine::Color m_TouMing{1, 1, 1, 0};

    void OnClickStart(int index);
    void OnClickSubmit();
    void OnClikNo();
    void OnClickLater();
    void CloseUI();

protected:
    void Awake() override;

private:
    void BindStars();
    void CloseSelf();
};
