#pragma once

#include "bingo/data/GameState.h"

#include <optional>
#include <vector>

namespace BingoTime {

// The calls of a video round without a screen: the planned list, the numbers called so far, the
// call pace, the after-calls window, and the extra balls an item or a purchase adds. Every ball
// on the list is called once, none past its end, and only while the round is in PlayIng.
class VdioBingoCaller final {
public:
    // One call: the number, and whether it was the list's last.
    struct Call {
        int number = 0;
        bool ranOut = false;
    };
    enum class ItemBall {
        // Not in play, or by the rocket's sweep: no ball.
        Refused,
        // Called in its turn by the running calls.
        InTurn,
        // The list had run out: called shortly, once the round is in play.
        CallSoon,
        // Every number is on the list already.
        NoneLeft,
    };

    // Seconds between an item ball after the run-out and its call.
    static constexpr double itemBallDelay = 0.5;
    static constexpr int firstNumber = 1;
    static constexpr int lastNumber = 75;

    // A new round's list; nothing called yet, calls off.
    void SetPlan(std::vector<int> numbers);
    // Timed calls begin: the first ball at once.
    std::optional<Call> StartCalls();
    // One frame of the round in `state`: the ball due now, if any. The pace, a pending item
    // ball and a resume after bought balls all wait while the round is not in PlayIng.
    std::optional<Call> Advance(double seconds, GameState state, float callSeconds);
    // The next ball; none when every ball has been called. The last one switches calls off and
    // opens the after-calls window.
    std::optional<Call> ChangeNumber();

    bool CheckIsSelectInTarget(int number) const;
    // Some number of 1 to 75 is not on the list yet.
    bool CanAddBalls() const;
    // Appends up to `count` numbers the list lacks, in random order; returns them.
    std::vector<int> AddBingoNumber(int count);
    // An AddBall_1 item was daubed in `state`.
    ItemBall ToolsAddBingoNumber(int count, GameState state, bool bySweep);
    // Bought balls: appended; calling resumes with ResumeCalls once the ready-go has played.
    std::vector<int> ReailAddNumberBall(int count);
    // After bought balls: calls run again from the next ball, the window closes. In any state
    // but PlayIng the resume waits for the round to be back in play.
    std::optional<Call> ResumeCalls(GameState state);
    // The tutorial's numbers take the first places; each number stays on the list once.
    void ReplaceFirst(const std::vector<int>& numbers);

    int BallsLeft() const;
    bool IsUsedUp() const;
    bool CallsRunning() const { return _vdioBingoCanChangeNumber; }
    bool WindowRunning() const { return _isStartCalcTime; }
    const std::vector<int>& BingoNumbers() const { return _bingoNumbers; }
    const std::vector<int>& ShowedNumbers() const { return _showedNumbers; }

private:
    std::optional<Call> Resume();

    std::vector<int> _bingoNumbers;
    std::vector<int> _showedNumbers;
    std::size_t _nowBingoNumber = 0;
    bool _vdioBingoCanChangeNumber = false;
    double _vdioBingoChangeNumberSpeedFlage = 0;
    bool _isStartCalcTime = false;
    // Seconds until a ball added after the run-out is called.
    std::optional<double> soonCallIn;
    bool resumeWhenPlaying = false;
};

} // namespace BingoTime
