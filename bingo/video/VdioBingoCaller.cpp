/*
 * Hands out a round's balls one at a time from a planned list. SetPlan loads the list, StartCalls
 * makes the first call, and Advance, run each frame, decides whether another is due; they all call
 * through ChangeNumber, which moves the position on and notices the end. Extra balls are appended
 * to the same list, so called numbers stay on it and are not added twice. After the end, calling
 * goes on either by a short delay for item balls or by a resume for bought ones.
 */
#include "bingo/video/VdioBingoCaller.h"

#include "app/util/CommonTools.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace BingoTime {

// The reset must come before the list is stored, as it empties the list along with the position,
// timers and flags.
void VdioBingoCaller::SetPlan(std::vector<int> numbers) {
    *this = VdioBingoCaller{};
    _bingoNumbers = std::move(numbers);
}

std::optional<VdioBingoCaller::Call> VdioBingoCaller::StartCalls() {
    _vdioBingoCanChangeNumber = true;
    _vdioBingoChangeNumberSpeedFlage = 0;
    return ChangeNumber();
}

// The end is tested after moving on, so the last ball itself carries ranOut. Past the end it
// returns none and changes no state.
std::optional<VdioBingoCaller::Call> VdioBingoCaller::ChangeNumber() {
    if (IsUsedUp()) {
        return std::nullopt;
    }
    const int number = _bingoNumbers[_nowBingoNumber];
    _showedNumbers.push_back(number);
    ++_nowBingoNumber;
    const bool ranOut = IsUsedUp();
    if (ranOut) {
        _vdioBingoCanChangeNumber = false;
        _isStartCalcTime = true;
    }
    return Call{number, ranOut};
}

// At most one ball per call, tried in this order: a waiting resume, a pending item ball, then the
// normal pace.
std::optional<VdioBingoCaller::Call> VdioBingoCaller::Advance(double seconds, GameState state,
                                                              float callSeconds) {
    if (state != GameState::PlayIng) {
        return std::nullopt;
    }
    if (resumeWhenPlaying) {
        return Resume();
    }
    if (soonCallIn) {
        *soonCallIn -= seconds;
        if (*soonCallIn > 0) {
            return std::nullopt;
        }
        soonCallIn.reset();
        const auto call = ChangeNumber();
        // Two item balls in a row are both called, one after the other.
        if (!IsUsedUp() && !_vdioBingoCanChangeNumber) {
            soonCallIn = itemBallDelay;
        }
        return call;
    }
    if (!_vdioBingoCanChangeNumber) {
        return std::nullopt;
    }
    _vdioBingoChangeNumberSpeedFlage += seconds;
    if (_vdioBingoChangeNumberSpeedFlage < callSeconds) {
        return std::nullopt;
    }
    // Time over the pace is dropped, not carried on: with a pace of 3 seconds, one step of 7 gives
    // a single ball and the next wait starts from 0.
    _vdioBingoChangeNumberSpeedFlage = 0;
    return ChangeNumber();
}

bool VdioBingoCaller::CheckIsSelectInTarget(int number) const {
    return std::ranges::find(_showedNumbers, number) != _showedNumbers.end();
}

bool VdioBingoCaller::CanAddBalls() const {
    for (int number = firstNumber; number <= lastNumber; ++number) {
        if (std::ranges::find(_bingoNumbers, number) == _bingoNumbers.end()) {
            return true;
        }
    }
    return false;
}

std::vector<int> VdioBingoCaller::AddBingoNumber(int count) {
    std::vector<int> lacking;
    for (int number = firstNumber; number <= lastNumber; ++number) {
        if (std::ranges::find(_bingoNumbers, number) == _bingoNumbers.end()) {
            lacking.push_back(number);
        }
    }
    // Shuffled before the cut, so chance decides which numbers are added and not just their order.
    // With 74 numbers listed and a count of 3, only the one lacking is added; a negative count
    // adds none.
    CommonTools::RandomConfuseList(lacking, 0);
    lacking.resize(std::min(lacking.size(), static_cast<std::size_t>(std::max(count, 0))));
    _bingoNumbers.insert(_bingoNumbers.end(), lacking.begin(), lacking.end());
    return lacking;
}

VdioBingoCaller::ItemBall VdioBingoCaller::ToolsAddBingoNumber(int count, GameState state, bool bySweep) {
    if (state != GameState::PlayIng || bySweep) {
        spdlog::info("An extra-ball item daubed out of play adds no ball");
        return ItemBall::Refused;
    }
    // With a resume waiting, the ball needs no timer of its own, since the resumed calls will
    // reach it.
    const bool afterRunOut = _isStartCalcTime && !_vdioBingoCanChangeNumber && !resumeWhenPlaying;
    if (AddBingoNumber(count).empty()) {
        return ItemBall::NoneLeft;
    }
    if (!afterRunOut) {
        return ItemBall::InTurn;
    }
    // A running delay is not restarted by a second item; Advance sets a new one for the next ball
    // after the first is called.
    if (!soonCallIn) {
        soonCallIn = itemBallDelay;
    }
    return ItemBall::CallSoon;
}

std::vector<int> VdioBingoCaller::ReailAddNumberBall(int count) {
    return AddBingoNumber(count);
}

std::optional<VdioBingoCaller::Call> VdioBingoCaller::ResumeCalls(GameState state) {
    if (state != GameState::PlayIng) {
        // GameOver drops the resume, even one already waiting; other states keep it for Advance to
        // carry out.
        resumeWhenPlaying = state != GameState::GameOver;
        return std::nullopt;
    }
    return Resume();
}

// ChangeNumber comes last because it may undo the flags set here: with a single bought ball, that
// call is again the last, so calls go off and the window reopens. The item delay is cleared
// because its ball is on the list and comes in turn.
std::optional<VdioBingoCaller::Call> VdioBingoCaller::Resume() {
    resumeWhenPlaying = false;
    soonCallIn.reset();
    _isStartCalcTime = false;
    _vdioBingoChangeNumberSpeedFlage = 0;
    _vdioBingoCanChangeNumber = true;
    return ChangeNumber();
}

// Places count from the start of the list, not from the next ball, so this belongs before the
// first call. A listed number is swapped into place; an unlisted one overwrites what stood there.
// From 5, 9, 12, the numbers 9 and 40 give first 9, 5, 12 and then 9, 40, 12, and 5 is gone.
void VdioBingoCaller::ReplaceFirst(const std::vector<int>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto at =
            static_cast<std::size_t>(std::ranges::find(_bingoNumbers, numbers[i]) - _bingoNumbers.begin());
        if (at < i) {
            continue; // a repeated number keeps its first place
        }
        if (at < _bingoNumbers.size()) {
            std::swap(_bingoNumbers[i], _bingoNumbers[at]);
        } else if (i < _bingoNumbers.size()) {
            _bingoNumbers[i] = numbers[i];
        } else {
            _bingoNumbers.push_back(numbers[i]);
        }
    }
}

// The subtraction cannot wrap, since the position stops at the list's end and the list shrinks
// only in SetPlan, which resets the position.
int VdioBingoCaller::BallsLeft() const {
    return static_cast<int>(_bingoNumbers.size() - _nowBingoNumber);
}

bool VdioBingoCaller::IsUsedUp() const {
    return _nowBingoNumber >= _bingoNumbers.size();
}

} // namespace BingoTime
