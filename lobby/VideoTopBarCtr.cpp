/*
 * Shows the player's balance, level, name and picture, and animates changes to the balance. One
 * balance feeds both the coin and the dollar text, a dollar being 100 of its units. The adding
 * methods store a credit first and animate afterwards, and the end of each count calls InitUI to
 * write the stored balance again. Awake finds the parts before it binds or fills anything, and
 * later code tests each Ref because a part may be absent. Flying texts and icons are temporary
 * copies that destroy themselves on arrival.
 */
#include "lobby/VideoTopBarCtr.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/TextNumberLerp.h"
#include "app/format/TextFormat.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppSettings.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/SetText.h"
#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyParts.h"
#include "lobby/VisualCopy.h"
#include "lobby/progression/PlayerHeadPicUICtrl.h"
#include "lobby/progression/PlayerInputNameUICtrl.h"
#include "monetisation/SDKManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A count-up's value as whole cents: cut toward zero, held within the 64-bit range.
std::int64_t WholeCents(double value) {
    // Converting a double outside the 64-bit range is undefined in C++, hence the limits. NaN
    // compares false with both of them and so needs its own test first. Inside the range the cast
    // drops the fraction: -12.7 becomes -12.
    constexpr double limit = 9.2233720368547748e18; // 2^63, the first double past the range
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

void VideoTopBarCtr::Awake() {
    // The bar created last takes over as instance; UpdateAllTopBarUI reaches the others through
    // the scene.
    instance = engine::Ref<VideoTopBarCtr>(this);
    FindParts();
    // These two texts stay hidden and serve as sources: ShowFlayAddText flies a copy and leaves
    // the original in place.
    for (const auto& add : {_coinAddText, _dollarAddText}) {
        if (engine::Text* text = add.Get()) {
            text->Owner().SetActive(false);
        }
    }
    BindButtons();
    InitUI();
}

void VideoTopBarCtr::FindParts() {
    const engine::Object& bar = Owner();
    _levelSlider = LobbyParts::Require<engine::Slider>(bar, "LevelSlider");
    _levelText = LobbyParts::Require<engine::Text>(bar, "level");
    _coinText = LobbyParts::Require<engine::Text>(bar, "Coin/Count");
    _doallarText = LobbyParts::Require<engine::Text>(bar, "Dollar/Count");
    // The same "HeadPic" object is bound as a button in BindButtons, so it needs both an image and
    // a button.
    _headPic = LobbyParts::Require<engine::Image>(bar, "HeadPic");
    _userNameText = LobbyParts::Require<engine::Text>(bar, "UserName");
    dollarIcon = engine::Ref<engine::Object>(engine::RequireChild(bar, "Dollar/Icon"));
    coinIcon = engine::Ref<engine::Object>(engine::RequireChild(bar, "Coin/Icon"));
    _dollarAddText = LobbyParts::Require<engine::Text>(bar, "Dollar/AddText");
    _coinAddText = LobbyParts::Require<engine::Text>(bar, "Coin/AddText");
    if (engine::Text* name = _userNameText.Get()) {
        // A name is the player's own text; a colour tag in it shows as typed.
        name->supportRichText = false;
    }
}

void VideoTopBarCtr::BindButtons() {
    using Handler = void (VideoTopBarCtr::*)();
    // Puts the click handlers through one path, each bound to this bar.
    const auto bind = [this](const char* path, Handler handler) {
        return LobbyParts::Bind(Owner(), path, engine::Callback<>::Bind(this, handler));
    };
    _buyChipsButton = bind("BuyChips", &VideoTopBarCtr::OnClickBuyCoinsButton);
    _setButton = bind("Set", &VideoTopBarCtr::OnClickSetButton);
    _backButton = bind("Back", &VideoTopBarCtr::OnClickBackButton);
    _eamilButton = bind("Email", &VideoTopBarCtr::OnClickEamilButton);
    _changeHeadPicButton = bind("HeadPic", &VideoTopBarCtr::OnClickChangeHeadPic);
    _changeNameButton = bind("ChangeName", &VideoTopBarCtr::OnClickChangeName);
}

void VideoTopBarCtr::Start() {
    // Picture and name are filled here once and afterwards only by their change handlers; InitUI
    // does not refresh them.
    PlayerGlobalData::SetHeadPicSprite(_headPic.Get());
    SetText(_userNameText, PlayerGlobalData::GetPlayerName());
}

void VideoTopBarCtr::InitUI() {
    ShowVipMark();
    // Read once so that both texts show the same balance. A balance of 123456 is 123456 coins in
    // the first text and the equivalent of 1234.56 dollars for the second.
    const std::int64_t balance = PlayerGlobalData::PlayerDollarCount();
    SetText(_coinText, TextFormat::GetMonoyString(balance, ',', 3));
    SetText(_doallarText, TextFormat::GetMonoyIntString(balance, 100));
    if (engine::Slider* slider = _levelSlider.Get()) {
        // Sets the slider without raising its change event, since this is a display update and not
        // player input.
        slider->SetValueWithoutNotify(PlayerGlobalData::GetLevelProgress(-1));
    }
}

void VideoTopBarCtr::ShowVipMark() {
    // Without VIP the level text is left as it was, so this method never takes the mark away
    // again.
    if (PlayerGlobalData::isVIP()) {
        SetText(_levelText, std::string(vipMark));
    }
}

void VideoTopBarCtr::UpdateAllTopBarUI() {
    // Goes through the bars found in the current scene rather than just instance, so bars on
    // different screens agree after a balance change.
    for (VideoTopBarCtr* bar : engine::Engine::Current().GetScene().FindComponents<VideoTopBarCtr>(true)) {
        bar->InitUI();
    }
}

// Rounds down before the conversion, so a running count of 1234.9 reads as 1234, and -0.5 would
// read as -1. FormatZhuanshi instead cuts toward zero.
std::string VideoTopBarCtr::Format(double number) {
    return TextFormat::GetMonoyString(WholeCents(std::floor(number)), ',', 3);
}

std::string VideoTopBarCtr::FormatZhuanshi(double number) {
    return TextFormat::GetMonoyIntString(WholeCents(number), 100);
}

// Only amounts above zero get a plus: 1500 becomes "+1,500". Zero and negative amounts keep the
// formatter's own text.
std::string VideoTopBarCtr::AddText(std::int64_t amount) {
    const std::string grouped = TextFormat::GetMonoyString(amount, ',', 3);
    return amount > 0 ? "+" + grouped : grouped;
}

void VideoTopBarCtr::LerpAddCoin(std::int64_t addNumber, float time) {
    // The old balance has to be read before the credit, or the count would start at its own end.
    // The end value is read back instead of computed, so the count stops at what was really
    // stored.
    const std::int64_t old = PlayerGlobalData::PlayerDollarCount();
    PlayerGlobalData::AddPlayerDollarCount(addNumber);
    CountCoinsUp(static_cast<double>(old), static_cast<double>(PlayerGlobalData::PlayerDollarCount()),
                 addNumber, time);
}

// For a credit already stored: it changes no data and works out the start backwards. With a
// balance of 5000 and 1500 added, it counts from 3500 to 5000. Subtracting as doubles avoids
// 64-bit overflow.
void VideoTopBarCtr::LerpAddCoinEffect(std::int64_t addNumber, float time) {
    const std::int64_t balance = PlayerGlobalData::PlayerDollarCount();
    CountCoinsUp(static_cast<double>(balance) - static_cast<double>(addNumber), static_cast<double>(balance),
                 addNumber, time);
}

void VideoTopBarCtr::CountCoinsUp(double from, double to, std::int64_t addNumber, float time) {
    engine::Text* coins = _coinText.Get();
    // With no text to animate, the remaining parts are refreshed right away.
    if (coins == nullptr) {
        InitUI();
        return;
    }
    TextNumberLerp::TextLerp(&coins->Owner(), from, to, time,
                             ForMatNumber::Closure(this, &VideoTopBarCtr::Format),
                             TextNumberLerp::Callback::Closure(this, [this, addNumber](engine::Text&) {
                                 // Runs when the count ends. The amount goes into the hidden text
                                 // first because the flying copy is made from that text.
                                 SetText(_coinAddText, AddText(addNumber));
                                 if (engine::Text* add = _coinAddText.Get()) {
                                     ShowFlayAddText(*add);
                                 }
                                 // Replaces the last animated value with the stored balance, which
                                 // may have changed while the count ran.
                                 InitUI();
                             }));
}

void VideoTopBarCtr::LerpAddDollar(std::int64_t addNumber, float time) {
    const std::int64_t old = PlayerGlobalData::PlayerDollarCount();
    // The parameter is in whole dollars, so 25 becomes 2500. Both limits are tested by division
    // before multiplying, because signed overflow is undefined; an amount too large either way is
    // held at the nearest end of the range.
    const std::int64_t cents = addNumber > std::numeric_limits<std::int64_t>::max() / 100
                                   ? std::numeric_limits<std::int64_t>::max()
                               : addNumber < std::numeric_limits<std::int64_t>::min() / 100
                                   ? std::numeric_limits<std::int64_t>::min()
                                   : addNumber * 100;
    PlayerGlobalData::AddPlayerDollarCount(cents);
    engine::Text* dollars = _doallarText.Get();
    if (dollars == nullptr) {
        InitUI();
        return;
    }
    TextNumberLerp::TextLerp(&dollars->Owner(), static_cast<double>(old),
                             static_cast<double>(PlayerGlobalData::PlayerDollarCount()), time,
                             ForMatNumber::Closure(this, &VideoTopBarCtr::FormatZhuanshi),
                             TextNumberLerp::Callback::Closure(this, [this, cents](engine::Text&) {
                                 SetText(_dollarAddText, "+" + TextFormat::GetMonoyIntString(cents, 100));
                                 if (engine::Text* add = _dollarAddText.Get()) {
                                     ShowFlayAddText(*add);
                                 }
                                 InitUI();
                             }));
}

void VideoTopBarCtr::ShowFlayAddText(const engine::Text& source) {
    const engine::Object& from = source.Owner();
    engine::Object& copy = VisualCopy::Copy(from, Owner());
    // Placed by world position because the copy hangs under the bar, not under the source's
    // parent.
    copy.SetWorldPosition(from.WorldPosition());
    if (auto* text = copy.GetComponent<engine::Text>()) {
        // Starts as fully transparent white, so the fade to opaque white changes only the alpha.
        text->color = {1, 1, 1, 0};
    }
    ColorAnimation::ColorTo(&copy, engine::Color::White(), addTextFadeSeconds,
                            ColorAnimation::LoopType::None);
    // Subtracting the transformed origin removes the position and leaves just the offset in world
    // units. Under a scale of 2, a local rise of 10 becomes 20, so the text climbs in proportion
    // to the bar.
    const engine::Vector2 rise = copy.TransformPoint({0, addTextRise}) - copy.TransformPoint({0, 0});
    engine::Tween::Move(&copy, from.WorldPosition() + rise, addTextRiseSeconds)
        .OnComplete(engine::Callback<>::Closure(&copy, [target = engine::Ref<engine::Object>(&copy)] {
            // The Ref is tested because the copy may have been destroyed before the tween
            // finished.
            if (engine::Object* live = target.Get()) {
                live->GetScene().Destroy(live);
            }
        }));
}

void VideoTopBarCtr::ShowCotiuneFlayObj(engine::Object& source, engine::Vector2 startPos,
                                        engine::Vector2 endPos, Vector3 endScale, float time, double delay,
                                        int count, engine::Callback<> callback, engine::Object* parent) {
    // With nothing to fly, the callback is not run either.
    if (count <= 0) {
        return;
    }
    // One counter shared by the clones, living on the heap because they land long after this
    // method has returned.
    auto arrived = std::make_shared<int>(0);
    // Held as Refs since the launches come later, when the source or the parent may be gone. Such
    // a launch is skipped and does not count as an arrival.
    const engine::Ref<engine::Object> original(&source);
    const engine::Ref<engine::Object> under(parent != nullptr ? parent : &Owner());
    const auto flyOne = engine::Callback<>::Closure(this, [=] {
        engine::Object* from = original.Get();
        engine::Object* host = under.Get();
        if (from == nullptr || host == nullptr) {
            return;
        }
        engine::Object& clone = VisualCopy::Copy(*from, *host);
        clone.SetWorldPosition(startPos);
        // Only x and y of endScale are used. Scaling and moving share the same duration, so both
        // end together.
        engine::Tween::Scale(&clone, engine::Vector2{endScale.x, endScale.y}, time);
        engine::Tween::Move(&clone, endPos, time)
            .OnComplete(
                engine::Callback<>::Closure(&clone, [=, target = engine::Ref<engine::Object>(&clone)] {
                    if (engine::Object* live = target.Get()) {
                        live->GetScene().Destroy(live);
                    }
                    // Counts landings, not launches: with a count of 5, the first four only remove
                    // their clone and the fifth also runs the callback.
                    if (++*arrived == count) {
                        callback.Invoke();
                    }
                }));
    });
    SchudleManger::instance().Schudle(flyOne, delay, true, count);
}

// Lobby mode: settings visible, back hidden. ShowOther is the exact reverse, and each call sets
// both buttons, so the modes can follow in either order.
void VideoTopBarCtr::ShowDating() {
    if (engine::Button* set = _setButton.Get()) {
        set->Owner().SetActive(true);
    }
    if (engine::Button* back = _backButton.Get()) {
        back->Owner().SetActive(false);
    }
}

void VideoTopBarCtr::ShowOther(engine::Callback<> onclicBackButton) {
    if (engine::Button* set = _setButton.Get()) {
        set->Owner().SetActive(false);
    }
    if (engine::Button* back = _backButton.Get()) {
        back->Owner().SetActive(true);
    }
    // Replaces the earlier back action, so the most recent screen to call this decides what the
    // back button does.
    _onClickBackButton = std::move(onclicBackButton);
}

void VideoTopBarCtr::OnClickSetButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    UIManager::instance().OpenUI(UIType::VideoPukerSetUI);
}

void VideoTopBarCtr::OnClickBackButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    _onClickBackButton.Invoke();
}

void VideoTopBarCtr::OnClickEamilButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // Bound to this bar and sent after emailDelay seconds rather than within the click.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VideoTopBarCtr::SendFeedback),
                                      emailDelay);
}

void VideoTopBarCtr::SendFeedback() {
    std::string model;
    std::string version;
    // Without the OS service both strings stay empty and the mail is still started, with blanks in
    // its subject.
    if (const auto* os = engine::Engine::Current().GetSystem<engine::OsServices>()) {
        model = os->DeviceModel();
        version = os->ApplicationVersion();
    }
    SDKManager::instance().SendEmail(AppSettings::Current().supportEmail,
                                     "Feedback From Orvanta [" + model + "]  " + version, "");
}

void VideoTopBarCtr::OnClickBuyCoinsButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // The purchase itself credits and counts up; nothing is left to do here.
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(
        ShopType::Coins, BuyCoinAndDiamonShopUICtrl::OnBuyCallback::Closure(this, [](int) {}));
}

void VideoTopBarCtr::OnClickChangeHeadPic() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    PlayerHeadPicUICtrl::SelectHeadPic(PlayerHeadPicUICtrl::SelectCallback::Closure(
        this, [this](const std::shared_ptr<const engine::Sprite>& sprite) {
            // Changes the picture on this bar alone; the Ref is looked up when the choice arrives,
            // not when the picker opens.
            if (engine::Image* head = _headPic.Get()) {
                head->sprite = sprite;
            }
        }));
}

void VideoTopBarCtr::OnClickChangeName() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    PlayerInputNameUICtrl::InputName(
        PlayerInputNameUICtrl::NameCallback::Closure(this, [this](const std::string& name) {
            // Stored first and read back through GetPlayerName, so the bar shows the name in the
            // same form as Start does.
            PlayerGlobalData::PlayerName(name);
            SetText(_userNameText, PlayerGlobalData::GetPlayerName());
        }));
}
