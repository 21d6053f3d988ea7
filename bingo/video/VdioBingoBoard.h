#pragma once

#include "app/util/Vector3.h"
#include "engine/math/Color.h"

#include <array>
#include <optional>

namespace BingoTime {

// The call board of a video round without a screen: the colour each called number takes, where
// the board stands (in place, or slid aside to the right) and whether the rocket button shows,
// which it does only while the board is aside after the calls have run out.
class VdioBingoBoard final {
public:
    static constexpr int numbersPerColumn = 15;
    static constexpr int boardNumbers = 75;
    // Layout units the board slides to the right when set aside.
    static constexpr float asideOffset = 170;
    static constexpr std::array<engine::Color, 5> _panelNumberShowColor{{
        {0.96875f, 0.08984375f, 0.0859375f, 1},
        {0.55859375f, 0.71875f, 0.99609375f, 1},
        {0.59375f, 0.1875f, 0.83984375f, 1},
        {0.921875f, 0.64453125f, 0.20703125f, 1},
        {0.17578125f, 0.7734375f, 0.2734375f, 1},
    }};

    // The colour a called number takes on the board; none for a number not on it.
    static std::optional<engine::Color> CalledColor(int number);
    // The board cell of a number, column by column from the top: 0 to 74; none when off the board.
    static std::optional<int> CellOf(int number);

    // Where the board rests in place: the template's place, or the centred one for 1 or 2
    // cards, so a board set aside comes back to where it started.
    void SetHome(const Vector3& templatePos, const std::optional<Vector3>& centredPos, int cardCount);
    // The list ran out: the board goes aside and the rocket may show.
    void OnChangeNumberUseUp();
    // Bought balls: the board comes back and the rocket hides.
    void OnAddNumber();
    // The board's own button.
    void OnClickPanelShowAndHidden();

    bool IsShown() const { return _panelNumberIsShow; }
    bool RocketShown() const { return _CanShowHuoJian && !_panelNumberIsShow; }
    // Where the board moves to now, with `rateX` world units per layout unit.
    Vector3 Target(float rateX) const;
    const Vector3& Home() const { return _panelNumberShowPos; }

private:
    bool _panelNumberIsShow = true;
    bool _CanShowHuoJian = false;
    Vector3 _panelNumberShowPos{};
};

} // namespace BingoTime
