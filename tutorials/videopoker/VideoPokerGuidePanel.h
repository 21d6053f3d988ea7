#pragma once

#include "engine/core/Ref.h"
#include "tutorials/GuidePanel.h"

#include <string>
#include <vector>

class ITouristGuide;

// The video poker guide panel: the screen whose children "Hint_1" to "Hint_5" are the five
// steps of the video poker line. It stays open from the lobby onto the table, above the
// screens opened after it, until the line ends.
class VideoPokerGuidePanel final : public GuidePanel {
public:
    static inline engine::Ref<VideoPokerGuidePanel> _instance;
    // Nothing reads it.
    static inline const std::vector<int> guideIndex{0, 1, 2, 3, 4, 5};

    // The panel now open; none while none is. Reading it never opens one.
    static VideoPokerGuidePanel* instance() { return _instance.Get(); }
    // The panel now open, or else the one opened now from its template; none, with a warning,
    // when the template is missing or lacks the panel.
    static VideoPokerGuidePanel* Open();
    // The name of the child that holds the step with this order index.
    static std::string StepName(int index) { return "Hint_" + std::to_string(index + 1); }

    void Init() {}
    void ClosePanel();
    // Opens step `index` for `host`; false, logged, when the panel lacks that step.
    bool OpenGuide(int index, ITouristGuide& host);

protected:
    void Awake() override;
    void OnDestroy() override;
};
