/*
 * Moves the items of a fixed-count list in two ways: timed steps, started by Move and advanced in
 * FixedUpdate, and rearrangements that tween items onto new places. A rearrangement first reorders
 * m_AllChildItems, then refreshes indices and target positions, and only then starts tweens that
 * read those targets. The board cells keep the positions found at initialisation;
 * RemoveCantanerChild empties them and ReFillCantaner closes the gaps.
 */
#include "app/widgets/FixCountScollPro.h"

#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace {

void TweenTo(const FixedCountChildItem& item, engine::Vector2 to, float time) {
    if (engine::Object* object = item.item.Get()) {
        engine::Tween::Move(object, to, time);
    }
}

} // namespace

void FixCountScollPro::InitFixCountScorll() {
    // Runs first because the cells are built from the item list and its positions.
    FixCountScorll::InitFixCountScorll();
    _allFixCountItemContaner.clear();
    for (const Item& item : m_AllChildItems) {
        _allFixCountItemContaner.push_back({item, item->position()});
    }
}

void FixCountScollPro::Move(int step, float time) {
    if (!canMove || m_AllChildItems.empty()) {
        return;
    }
    _useTime = 0;
    _isAdd = IsVertical() ? step <= 0 : step > 0;
    if (step <= 0) {
        // Nothing to share the time between: recycle once and run no steps.
        _isMove = false;
        _moveStep = 0;
        DoChange(_isAdd);
        return;
    }
    // Three steps over 0.6 seconds take 0.2 each.
    _movePerStepUseTime = static_cast<double>(time) / step;
    _isMove = true;
    _moveStep = step;
    DoChange(_isAdd);
    // Recorded after DoChange, so the slide starts from where that call left the items.
    RecordStartPositions();
}

void FixCountScollPro::FixedUpdate() {
    if (!_isMove || _moveStep <= 0) {
        return;
    }
    _useTime += engine::Engine::Current().GetClock().FixedDeltaTime();
    if (IsVertical() && !_isAdd) {
        // A step without duration counts as complete, which avoids dividing by zero.
        const double fraction =
            _movePerStepUseTime > 0 ? std::clamp(_useTime / _movePerStepUseTime, 0.0, 1.0) : 1.0;
        for (const Item& item : m_AllChildItems) {
            item->position(
                engine::Vector2::Lerp(item->starMovePos, item->targetPos, static_cast<float>(fraction)));
        }
    }
    // The tolerance lets a sum of fixed deltas that ends a hair short still complete the step.
    if (_useTime + engine::timeTolerance >= _movePerStepUseTime) {
        // The excess is carried over: with ticks of 0.02 and steps of 0.05, the third tick leaves
        // 0.01 for the next step.
        _useTime -= _movePerStepUseTime;
        --_moveStep;
        if (_moveStep > 0) {
            DoChange(_isAdd);
            RecordStartPositions();
        } else {
            _isMove = false;
        }
    }
}

void FixCountScollPro::RecordStartPositions() {
    for (const Item& item : m_AllChildItems) {
        item->starMovePos = item->position();
    }
}

// Without the focus, items stay where the interrupted step left them.
void FixCountScollPro::StopMove(bool isFocucePos) {
    _isMove = false;
    _moveStep = 0;
    if (isFocucePos) {
        FocusPos();
    }
}

// Items after `last` kept their index in the reordering and need no tween.
void FixCountScollPro::DropOntoSlots(int last, float time) const {
    for (int i = last; i >= 0; --i) {
        const Item& item = m_AllChildItems[static_cast<std::size_t>(i)];
        TweenTo(*item, item->targetPos, time);
    }
}

// Of A B C D, start 1 and target 2 give B C A D: C waits one item height above the old top and B
// two, then both drop in while A falls to index 2.
void FixCountScollPro::MoveTo(int start, int target, float time) {
    const int count = static_cast<int>(m_AllChildItems.size());
    if (!IsVertical() || start < 0 || start >= target || target >= count) {
        return;
    }
    const engine::Vector2 top = m_AllChildItems.front()->position();
    std::vector<Item> taken;
    // Going from the back keeps the lower indices valid after each erase.
    for (int i = target; i >= start; --i) {
        taken.push_back(m_AllChildItems[static_cast<std::size_t>(i)]);
        m_AllChildItems.erase(m_AllChildItems.begin() + i);
    }
    for (std::size_t k = 0; k < taken.size(); ++k) {
        taken[k]->position(top + engine::Vector2{0, childSize.y * static_cast<float>(k + 1)});
        m_AllChildItems.insert(m_AllChildItems.begin(), taken[k]);
    }
    UpdatePosIndex();
    UpdateTargetPos();
    for (const Item& item : taken) {
        onUpdateChildItemDataIndex.Invoke(0, item->item.Get());
    }
    DropOntoSlots(target, time);
}

// Lifts out the item after `index` and drops it in at the top: index 1 turns A B C D into C A B D.
// An index of -1 picks the first item.
void FixCountScollPro::MoveToNextItem(int index, float time) {
    const int next = index + 1;
    if (!IsVertical() || next < 0 || next >= static_cast<int>(m_AllChildItems.size())) {
        return;
    }
    const engine::Vector2 top = m_AllChildItems.front()->position();
    // A copy, since the erase below would invalidate a reference into the list.
    const Item moved = m_AllChildItems[static_cast<std::size_t>(next)];
    m_AllChildItems.erase(m_AllChildItems.begin() + next);
    moved->position(top + engine::Vector2{0, childSize.y});
    m_AllChildItems.insert(m_AllChildItems.begin(), moved);
    UpdatePosIndex();
    UpdateTargetPos();
    onUpdateChildItemDataIndex.Invoke(0, moved->item.Get());
    DropOntoSlots(next, time);
}

void FixCountScollPro::RemoveCantanerChild(int index) {
    if (index < 0 || index >= static_cast<int>(_allFixCountItemContaner.size())) {
        return;
    }
    // Only the cell lets go of the item; m_AllChildItems still holds it for the refill to reuse.
    _allFixCountItemContaner[static_cast<std::size_t>(index)].child.reset();
}

// Searches from the end towards `source`, so the result is the farthest empty cell, or -1 if there
// is none.
int FixCountScollPro::FindEmptyCellBelow(std::size_t source) const {
    for (std::size_t i = _allFixCountItemContaner.size(); i > source + 1; --i) {
        if (!_allFixCountItemContaner[i - 1].child) {
            return static_cast<int>(i - 1);
        }
    }
    return -1;
}

void FixCountScollPro::ReFillCantaner(float perItemUseTime) {
    auto& cells = _allFixCountItemContaner;
    const auto empty =
        std::count_if(cells.begin(), cells.end(), [](const FixCountContaner& c) { return !c.child; });
    // The cells and the items are made together, one each; a board out of step has nothing to refill.
    if (empty == 0 || cells.size() != m_AllChildItems.size()) {
        return;
    }
    // Going from the bottom up lets each item fall into the space freed by those below it. With A,
    // empty, B, empty, B falls one cell to index 3 and then A two cells to index 2.
    for (std::size_t source = cells.size(); source-- > 0;) {
        if (!cells[source].child) {
            continue;
        }
        const int found = FindEmptyCellBelow(source);
        if (found < 0) {
            continue;
        }
        const auto target = static_cast<std::size_t>(found);
        cells[target].child = std::move(cells[source].child);
        cells[source].child.reset();
        // The swap keeps items and cells in step and moves the freed items forward, so they end up
        // as the first `empty` entries.
        std::swap(m_AllChildItems[source], m_AllChildItems[target]);
        TweenTo(*cells[target].child, cells[target].position,
                static_cast<float>(target - source) * perItemUseTime);
    }
    UpdatePosIndex();
    UpdateTargetPos();
    const auto dropped = static_cast<std::size_t>(empty);
    for (std::size_t k = 0; k < dropped; ++k) {
        const Item& item = m_AllChildItems[k];
        // The freed items are stacked above the top cell in list order. With two, they start two
        // and one heights up, so each falls two cells and one shared duration fits both.
        item->position(cells[0].position + engine::Vector2{0, childSize.y * static_cast<float>(dropped - k)});
        cells[k].child = item;
        onUpdateChildItemDataIndex.Invoke(0, item->item.Get());
        TweenTo(*item, cells[k].position, static_cast<float>(dropped) * perItemUseTime);
    }
}
