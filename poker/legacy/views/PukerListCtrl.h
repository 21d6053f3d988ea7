#pragma once

#include "engine/callback/Callback.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}
class PukerCtrl;

// A hand of five cards on the older poker screens: makes its cards from the card template, hands
// out the cards not held, asks its owner for new codes and reports hold changes by position.
class PukerListCtrl final : public engine::Component {
public:
    // (row, card id 1 to 5) -> the card's new code.
    using CodeRequest = std::function<int(PukerListCtrl& row, int pukerId)>;

    int id = 0;
    CodeRequest onPukerNeedChangePukerNumer;
    engine::Event<PukerListCtrl*, int> onPukerSelectStateChnage;
    std::vector<engine::Ref<PukerCtrl>> pukerCtrls;
    // The card template the row copies; its first child stands for it in the layout, hidden.
    std::string pukerTemplate;

    static void DescribeFields(engine::FieldList<PukerListCtrl>& fields);

    PukerCtrl* Item(int index) const;
    int Count() const { return static_cast<int>(pukerCtrls.size()); }

    void CreatePuker(int count);
    void AddSelfChildPukers(bool isClean);
    void ClearnAllPukerSelect(bool isSlect);
    std::vector<PukerCtrl*> GetNeedChangePuker() const;
    int GetNeedChangePukerCount() const;
    void ShowPukersFace(float speed, float daley);
    void ShowPukersBack(float speed);
    void SetBackAndFace(bool isBack);
    void ReSetPukerNumber();
    void ReSetPukerNumber(std::span<const int> pukers);
    void SetDounblePuker(std::span<const int> pukers);
    std::vector<int> GetPukerNumbers() const;
    int GetRewardTimes() const;
    void ShowPukerByIndex(int index, bool isBack, float speed);
    void SetPukerCanSelect(bool canSelect, int index);
    void ShowHiddenPukerSelectMark(bool isHidden, int index);
    void ChangePukerBack(const std::shared_ptr<const engine::Sprite>& sprite);
    void SetPukerColor(float r, float g, float b, float a);
    void OnPukerHoldChange(PukerCtrl* card);

private:
    void Adopt(PukerCtrl* card);
};
