/*
 * Declares a panel that lets the player pick a denomination and hands the choice to whoever opened
 * it. Its buttons are built once and then only refreshed.
 */
#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
class Text;
} // namespace engine
class AnimButton;

// The denomination picker: one item per denomination, enabled while the balance covers it on
// every hand, and a way to the coin shop.
class MultiSelectDownBet final : public engine::Component {
public:
    static constexpr int ItemCount = 16;

    // Set once the items are created, which keeps later openings from adding a second set.
    bool isInit = false;
    // Receives the item's number, counted from 1, not its value. Each OpenBetPanel call replaces
    // it.
    engine::Callback<int> onSelectCloseDo;
    engine::Ref<engine::Object> multiSelectBG;
    engine::Ref<AnimButton> closeBtn;
    engine::Ref<AnimButton> betItem_Btn;
    std::shared_ptr<const engine::Template> betItemTemplate;
    engine::Ref<AnimButton> getMoreCoins;
    engine::Ref<engine::Text> currBet_Text;
    // Kept in creation order, which InitPanel matches by index to the list of denominations.
    std::vector<engine::Ref<AnimButton>> animBetBtn;

    static void DescribeFields(engine::FieldList<MultiSelectDownBet>& fields);

    void OpenBetPanel(engine::Callback<int> callback);
    void InitPanel();
    void CreateItem(int length);
    static bool CheckCanSelect(double betBuff);
    void OnSelectBet(int index);
    void HiddenPanel();
    bool IsOpen() const;

protected:
    void Awake() override;

private:
    void OnClickClose();
    void OnClickMoreCoins();
    void SetBackdrop(bool on);
};
