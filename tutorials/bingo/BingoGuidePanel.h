#pragma once

#include "app/screens/GamePalyType.h"
#include "engine/core/Ref.h"
#include "tutorials/GuidePanel.h"

#include <string>
#include <vector>

class ITouristGuide;

// The panel both bingo lines share: the offer and the bet screen's three places on the bet
// screen, and the video round's guided daubs and closing message. The video line keeps it open
// from the bet screen into the round, above the screens opened after it.
class BingoGuidePanel final : public GuidePanel {
public:
    // The panel now open; none once it is destroyed. Reading either never opens one.
    static inline engine::Ref<BingoGuidePanel> _instance;
    static inline engine::Ref<BingoGuidePanel> instanceUI;
    // The order indices whose step both bingo kinds share.
    static inline const std::vector<int> isCommonId{0, 1, 2, 11};

    GamePalyType bingoType = GamePalyType::SpecialBingo;

    static BingoGuidePanel* instance() { return _instance.Get(); }
    // The panel now open, or else the one opened now from its template; none, with a warning,
    // when the template is missing or lacks the panel.
    static BingoGuidePanel* Open();
    // The path of the child holding the step with this order index for a bingo kind.
    static std::string StepPath(GamePalyType type, int index);
    // What step 0 types for a bingo kind.
    static std::string Greeting(GamePalyType type);

    void Init();
    void ClosePanel();
    // Opens step `index` of the kind's line for `host`; false, logged, when the panel lacks it.
    bool OpenGuide(int index, ITouristGuide& host, GamePalyType type);
    // The step component of that child; none, logged, when there is none.
    ChildOptiInfo* GetChildOptiInfo(GamePalyType type, int index);

protected:
    void OnDestroy() override;
};
