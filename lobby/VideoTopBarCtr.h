#pragma once

#include "app/util/Vector3.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Image;
class Object;
class Slider;
class Text;
} // namespace engine

// The lobby page's top bar: the balance as grouped cents and as dollars, the experience bar,
// the VIP mark, the player's name and head picture, and the Set, Back, e-mail, buy, picture and
// name buttons. Credits granted in the lobby reach the player through it: the balance text
// counts up, a "+n" rises and coins fly into the bar. Whatever it animates dies with it.
class VideoTopBarCtr final : public engine::Component {
public:
    static constexpr float addTextFadeSeconds = 1.0f;
    static constexpr float addTextRiseSeconds = 2.0f;
    static constexpr float addTextRise = 50.0f;
    static constexpr double emailDelay = 0.2;
    static constexpr std::string_view vipMark = "<color=yellow>VIP</color>";

    // The bar most recently created; empty once it is destroyed, so a live bar is one that reads.
    static inline engine::Ref<VideoTopBarCtr> instance;

    engine::Ref<engine::Slider> _levelSlider;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _setButton;
    engine::Ref<engine::Text> _coinText;
    engine::Ref<engine::Text> _doallarText;
    engine::Ref<engine::Text> _coinAddText;
    engine::Ref<engine::Text> _dollarAddText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Button> _eamilButton;
    engine::Ref<engine::Button> _buyChipsButton;
    engine::Ref<engine::Image> _headPic;
    engine::Ref<engine::Button> _changeHeadPicButton;
    engine::Ref<engine::Button> _changeNameButton;
    engine::Ref<engine::Text> _userNameText;
    engine::Callback<> _onClickBackButton;
    engine::Ref<engine::Object> dollarIcon;
    engine::Ref<engine::Object> coinIcon;

    void InitUI();
    static void UpdateAllTopBarUI();
    // The VIP mark in place of the level, for a member; the balance texts are left as they are.
    void ShowVipMark();

    // Credits `addNumber` cents (stopping at the limits of the balance) and counts the coin text
    // up to the new balance over `time` seconds, then raises "+n".
    void LerpAddCoin(std::int64_t addNumber, float time);
    // The count-up and "+n" of a credit already made.
    void LerpAddCoinEffect(std::int64_t addNumber, float time);
    // Credits whole dollars and counts the dollar text up.
    void LerpAddDollar(std::int64_t addNumber, float time);
    // Flies `count` copies of `source` from startPos to endPos (world), one every `delay`
    // seconds, each taking `time`; `callback` runs once the last has arrived.
    void ShowCotiuneFlayObj(engine::Object& source, engine::Vector2 startPos, engine::Vector2 endPos,
                            Vector3 endScale, float time, double delay, int count,
                            engine::Callback<> callback, engine::Object* parent = nullptr);
    // A copy of `source` that fades in while rising, then goes.
    void ShowFlayAddText(const engine::Text& source);

    void ShowDating();
    void ShowOther(engine::Callback<> onclicBackButton);

    // The count-up texts: whole cents grouped by ","; dollars and cents.
    static std::string Format(double number);
    static std::string FormatZhuanshi(double number);
    // "+" and the grouped amount; an amount of 0 or less has no "+".
    static std::string AddText(std::int64_t amount);

    void OnClickSetButton();
    void OnClickBackButton();
    void OnClickEamilButton();
    void OnClickBuyCoinsButton();
    void OnClickChangeHeadPic();
    void OnClickChangeName();

protected:
    void Awake() override;
    void Start() override;

private:
    void FindParts();
    void BindButtons();
    void CountCoinsUp(double from, double to, std::int64_t addNumber, float time);
    void SendFeedback();
};
