#pragma once

#include "app/widgets/FixCountScorll.h"

#include <vector>

// A fixed-count list that also moves by whole items over a time (stepped in the fixed-rate
// step) and refills like a board under gravity: emptied cells are closed by the items above
// them falling down, and the freed items drop in again from above.
class FixCountScollPro final : public FixCountScorll {
public:
    // One board cell: the item it holds (none when emptied) and where it stands.
    struct FixCountContaner {
        Item child;
        engine::Vector2 position;
    };

    static void DescribeFields(engine::FieldList<FixCountScollPro>& fields) {
        fields.Inherit<FixCountScorll>();
    }

    void InitFixCountScorll() override;

    using FixCountScorll::Move;
    // `step` whole items over `time` seconds; with 0 or fewer steps one item is recycled at
    // once and nothing slides.
    void Move(int step, float time);
    void StopMove(bool isFocucePos);
    // Drops the items start..target in from above while those above start fall into the gap.
    void MoveTo(int start, int target, float time);
    void MoveToNextItem(int index, float time);
    // Empties a cell; an index outside the board is ignored.
    void RemoveCantanerChild(int index);
    void ReFillCantaner(float perItemUseTime);

    bool IsMoving() const { return _isMove; }
    int StepsLeft() const { return _moveStep; }
    const std::vector<FixCountContaner>& Contaners() const { return _allFixCountItemContaner; }

protected:
    void FixedUpdate() override;

private:
    void RecordStartPositions();
    // Tweens the items at indices `last` down to 0 onto their slots.
    void DropOntoSlots(int last, float time) const;
    int FindEmptyCellBelow(std::size_t source) const;

    int _moveStep = 0;
    double _movePerStepUseTime = 0;
    double _useTime = 0;
    bool _isMove = false;
    bool _isAdd = false;
    std::vector<FixCountContaner> _allFixCountItemContaner;
};
