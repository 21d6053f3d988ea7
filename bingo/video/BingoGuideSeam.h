#pragma once

#include <functional>

namespace engine {
class Object;
} // namespace engine

namespace BingoTime {

// The arrow step of the video tutorial, as the video round drives it.
class IBingoGuideArrow {
public:
    virtual ~IBingoGuideArrow() = default;

    virtual void ShowArrowAndButton() = 0;
    virtual void ContiuneTouristGuide() = 0;

protected:
    IBingoGuideArrow() = default;
    IBingoGuideArrow(const IBingoGuideArrow&) = default;
    IBingoGuideArrow& operator=(const IBingoGuideArrow&) = default;
};

// What the video round reads of the bingo tutorial, which is built apart from the round. The
// tutorials set both where the game is set up; until then, and whenever they answer none, the
// round plays as if no tutorial panel and no arrow step existed.
class BingoGuideSeam final {
public:
    BingoGuideSeam() = delete;

    // The bingo tutorial panel's object while one exists; none otherwise.
    static inline std::function<engine::Object*()> instanceUI;
    // The tutorial's arrow step while it is open; none otherwise.
    static inline std::function<IBingoGuideArrow*()> specilIntance;

    static engine::Object* PanelUI() { return instanceUI ? instanceUI() : nullptr; }
    static IBingoGuideArrow* Arrow() { return specilIntance ? specilIntance() : nullptr; }
};

} // namespace BingoTime
