/*
 * Shows the denominations as a panel of buttons and reports the chosen one through a callback.
 * OpenBetPanel stores the callback, refreshes the panel and shows it; the buttons are created on
 * the first refresh and reused afterwards. InitPanel works out again which items the balance
 * covers, and runs on opening and after a coin purchase. Choosing an item calls the callback and
 * then hides the panel, while the close button hides it without calling anything.
 */
#include "poker/table/MultiSelectDownBet.h"

#include "app/data/PlayerGlobalData.h"
#include "app/format/TextFormat.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/widgets/AnimButton.h"
#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "poker/rules/GameDefine.h"
#include "poker/table/GamePanel.h"
#include "poker/table/round/GameManager.h"

void MultiSelectDownBet::DescribeFields(engine::FieldList<MultiSelectDownBet>& fields) {
    fields.Field("multiSelectBG", &MultiSelectDownBet::multiSelectBG)
        .Field("closeBtn", &MultiSelectDownBet::closeBtn)
        .Field("betItem_Btn", &MultiSelectDownBet::betItem_Btn)
        .Field("betItemTemplate", &MultiSelectDownBet::betItemTemplate)
        .Field("getMoreCoins", &MultiSelectDownBet::getMoreCoins)
        .Field("currBet_Text", &MultiSelectDownBet::currBet_Text);
}

void MultiSelectDownBet::Awake() {
    if (multiSelectBG) {
        multiSelectBG->SetActive(false);
    }
    // The backdrop is an image on this component's own object, apart from multiSelectBG, so the
    // two have to be switched together on opening and hiding.
    SetBackdrop(false);
    if (closeBtn) {
        closeBtn->onClick().Subscribe(engine::Callback<>::Bind(this, &MultiSelectDownBet::OnClickClose));
    }
    if (getMoreCoins) {
        getMoreCoins->onClick().Subscribe(
            engine::Callback<>::Bind(this, &MultiSelectDownBet::OnClickMoreCoins));
    }
}

void MultiSelectDownBet::SetBackdrop(bool on) {
    if (auto* backdrop = Owner().GetComponent<engine::Image>()) {
        backdrop->SetEnabled(on);
    }
}

void MultiSelectDownBet::OnClickClose() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    HiddenPanel();
}

void MultiSelectDownBet::OnClickMoreCoins() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins,
                                              engine::Callback<int>::Closure(this, [this](int amount) {
                                                  // Without a positive amount nothing was added, so
                                                  // neither the items nor the table need refreshing.
                                                  if (amount <= 0) {
                                                      return;
                                                  }
                                                  // The panel can still be open behind the purchase,
                                                  // so its items are checked against the new balance
                                                  // at once; listeners on the table are told
                                                  // afterwards.
                                                  InitPanel();
                                                  if (GamePanel* table = GamePanel::instance.Get()) {
                                                      table->onPlayerDataUpdate.Raise();
                                                  }
                                              }));
}

void MultiSelectDownBet::OpenBetPanel(engine::Callback<int> callback) {
    SetBackdrop(true);
    onSelectCloseDo = std::move(callback);
    // Refreshed before it is shown, so the panel appears with the current balance and
    // denomination.
    InitPanel();
    if (multiSelectBG) {
        multiSelectBG->SetActive(true);
    }
}

void MultiSelectDownBet::CreateItem(int length) {
    // The flag is set only after these checks. If the button or the template is missing, the next
    // refresh tries again.
    if (isInit || !betItem_Btn || !betItemTemplate) {
        return;
    }
    isInit = true;
    animBetBtn.clear();
    // The copies become siblings of the original button, which is hidden at the end so that only
    // the copies show.
    engine::Object* parent = betItem_Btn->Owner().Parent();
    for (int k = 1; k <= length; ++k) {
        engine::Object* copy = engine::Engine::Current().Instantiate(*betItemTemplate, parent);
        auto* button = copy != nullptr ? copy->GetComponent<AnimButton>() : nullptr;
        if (button == nullptr) {
            continue;
        }
        copy->SetName("BetItem " + std::to_string(k));
        // k is captured by value, so each button reports its own number, counted from 1. The item
        // with number k shows BetBaseInfo[k - 1].
        button->onClick().Subscribe(engine::Callback<>::Closure(this, [this, k] { OnSelectBet(k); }));
        animBetBtn.emplace_back(button);
    }
    betItem_Btn->Owner().SetActive(false);
}

void MultiSelectDownBet::InitPanel() {
    CreateItem(ItemCount);
    // Bounded by both lists, so neither a shortage of buttons nor of denominations reads past an
    // end.
    for (std::size_t i = 0; i < animBetBtn.size() && i < GameDefine::BetBaseInfo.size(); ++i) {
        AnimButton* button = animBetBtn[i].Get();
        if (button == nullptr) {
            continue;
        }
        const std::int64_t value = GameDefine::BetBaseInfo[i];
        // The whole round must be affordable, not one hand: a value of 25 over 10 hands needs a
        // balance of at least 250.
        button->interactable(CheckCanSelect(static_cast<double>(value * GameManager::HandCount)));
        // The label is expected on the button's first child; a button without one keeps its other
        // settings and shows no amount.
        if (button->Owner().ChildCount() > 0) {
            if (auto* text = button->Owner().Child(0)->GetComponent<engine::Text>()) {
                text->text = TextFormat::Get_USDShow(value, 100);
            }
        }
    }
    if (currBet_Text) {
        currBet_Text->text = TextFormat::Get_USDShow(GameManager::m_BetBase, 100);
    }
}

bool MultiSelectDownBet::CheckCanSelect(double betBuff) {
    // A balance exactly equal to the cost is enough.
    return betBuff <= static_cast<double>(PlayerGlobalData::PlayerDollarCount());
}

void MultiSelectDownBet::OnSelectBet(int index) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // The receiver runs while the panel is still open, so IsOpen called from inside the callback
    // still returns true as long as the panel was showing.
    onSelectCloseDo.Invoke(index);
    HiddenPanel();
}

void MultiSelectDownBet::HiddenPanel() {
    if (multiSelectBG) {
        multiSelectBG->SetActive(false);
    }
    SetBackdrop(false);
}

bool MultiSelectDownBet::IsOpen() const {
    return multiSelectBG && multiSelectBG->ActiveSelf();
}
