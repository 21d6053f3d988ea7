#pragma once

#include "app/screens/GamePalyType.h"
#include "bingo/shop/BingoTimeGood.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine {
class Text;
}

namespace BingoTime {

// The power-up shop of both bingo modes: six packs of three power-up types each, four paid with
// the balance and two bought in the store, in three rows that show the player's stock of each
// row's types. Store packs are credited when the purchase front delivers them.
class BingoShopUICtrl final : public engine::Component {
public:
    static constexpr int goodsCount = 6;
    static constexpr int rowCount = 3;
    static constexpr int typesPerPack = 3;

    static inline std::vector<BingoTimeGood> powerups_VideoBingo;
    static inline std::vector<BingoTimeGood> powerups_SpecialBingo;
    static inline engine::Ref<BingoShopUICtrl> instance;

    GamePalyType currentGamePalyType = GamePalyType::SpecialBingo;
    // Run when the shop has closed; the round's HUD reloads its power meter with it.
    engine::Callback<> onBuyFinish;

    // The mode of the shop opened last, as a GamePalyType value.
    static int LastBingoShopType();
    static void LastBingoShopType(int type);

    // Builds each mode's pack list once.
    static void InitPowerItemInfo();
    // Credits a pack: a store id (11, 12 speed; 14, 15 video) from its own mode's list, a coin
    // pack's index from the list of the shop opened last.
    static void PurchaseSuccess(int goodIdFrom);
    // Store ids to pack indices (11, 14 to 4; 12, 15 to 5); any other id as it is.
    static int ChangeId(int idFrom);
    // The store id of a store pack of the shop's mode; -1 for any other pack or mode.
    int GoodIdToStroeId(int GoodId) const { return StroeIdFor(currentGamePalyType, GoodId); }
    static int StroeIdFor(GamePalyType mode, int GoodId);
    // The pack list of a mode: the speed round's for SpecialBingo, the video round's otherwise.
    static const std::vector<BingoTimeGood>& GoodsOf(GamePalyType mode);

    void InitBackGroundShow();
    void InitUI();
    void UpdateToolsCount();
    void BuyGoods(int GoodId);
    void OnClickCloeButton();

    const std::vector<BingoTimeGood>& Goods() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FinishClose();

    engine::Ref<engine::Object> m_AllGoodItem;
    std::array<engine::Ref<engine::Text>, rowCount * typesPerPack> m_ToolsCount;
    std::array<engine::Ref<engine::Object>, goodsCount> m_BuyButtons;
};

} // namespace BingoTime
