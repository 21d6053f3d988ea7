/*
 * Steers a flock's leader from point to point while the others copy it. SetAllItems gathers the
 * members, Sethead picks the leader and hooks its arrival callback, and StartMove sends it off, in
 * that order. After that an arrival comes back to OnArrivedTarget, which starts the next leg.
 * During a leg _nowPosIndex already holds the point after the one being approached.
 */
#include "app/motion/FlockCtrl.h"

#include "engine/core/Object.h"
#include "engine/random/Random.h"

#include <spdlog/spdlog.h>

void FlockCtrl::DescribeFields(engine::FieldList<FlockCtrl>& fields) {
    fields.Field("targetPoss", &FlockCtrl::targetPoss)
        .Field("moveType", &FlockCtrl::moveType)
        .Field("timeRange", &FlockCtrl::timeRange);
}

void FlockCtrl::SetAllItems(std::optional<std::vector<FlockItem*>> items) {
    _allItem.clear();
    // Only a missing list searches the subtree; an empty one is taken as given and leaves the
    // flock without members.
    for (FlockItem* item : items ? *items : Owner().GetComponentsInChildren<FlockItem>()) {
        if (item != nullptr) {
            _allItem.emplace_back(item);
        }
    }
}

void FlockCtrl::Sethead(int index) {
    if (_allItem.empty()) {
        return;
    }
    FlockItem* leader = nullptr;
    if (index >= 0 && index < static_cast<int>(_allItem.size())) {
        leader = _allItem[static_cast<std::size_t>(index)].Get();
    } else {
        for (const auto& item : _allItem) {
            if (item && item->type == FlockItem::FlockItemType::Head) {
                leader = item.Get();
                break;
            }
        }
    }
    // Without a new leader the former head keeps its role and its callbacks.
    if (leader == nullptr) {
        return;
    }
    // The former head becomes a follower before the loop below, which passes over members typed
    // Head and would leave it on its own course.
    if (FlockItem* previous = _head.Get(); previous != nullptr && previous != leader) {
        previous->SetToFollow(leader, false);
    }
    _head = engine::Ref<FlockItem>(leader);
    leader->onArrivedTarget = engine::Callback<FlockItem*>::Bind(this, &FlockCtrl::OnArrivedTarget);
    // Set before the loop, so the leader is passed over there and does not end up following
    // itself.
    leader->type = FlockItem::FlockItemType::Head;
    leader->isCheckArriedTarget = true;
    // The members subscribe here, so this has to come before the first leg, whose change gives
    // them their speed.
    for (const auto& item : _allItem) {
        if (FlockItem* member = item.Get();
            member != nullptr && member->type != FlockItem::FlockItemType::Head) {
            member->ChangeHead(leader);
        }
    }
}

void FlockCtrl::StartMove() {
    if (_allItem.empty()) {
        return;
    }
    FlockItem* leader = _head.Get();
    if (targetPoss.size() < 2 || leader == nullptr) {
        spdlog::warn("Flock {} stays: a journey needs a leader and two points, it has {} points",
                     Owner().Path(), targetPoss.size());
        return;
    }
    // The first leg runs from wherever the leader stands to point 1; point 0 is reached only when
    // a loop comes back.
    _nowPosIndex = 1;
    _moveIndexState = 0;
    GoTo(*leader, _nowPosIndex);
    for (const auto& item : _allItem) {
        if (FlockItem* member = item.Get()) {
            member->isCanMove = true;
        }
    }
    _nowPosIndex = 2;
}

void FlockCtrl::GoTo(FlockItem& leader, int point) {
    const float legTime = engine::Random::Default().Range(timeRange.x, timeRange.y);
    leader.ChangeTarget(targetPoss[static_cast<std::size_t>(point)], legTime);
}

void FlockCtrl::OnArrivedTarget(FlockItem* headItem) {
    const int count = static_cast<int>(targetPoss.size());
    if (headItem == nullptr || count < 2) {
        return;
    }
    // Past the last point a loop turns round. With three points the index 3 becomes 1, and the
    // leader visits 1, 2, 1, 0, 1, 2 and so on; the step below 0 turns it forward again.
    if (_nowPosIndex == count) {
        if (moveType == MoveType::Once) {
            return;
        }
        _nowPosIndex -= 2;
        _moveIndexState = 1;
    }
    if (_nowPosIndex < 0) {
        _nowPosIndex = 1;
        _moveIndexState = 0;
    }
    // Points changed under a running journey can leave the index outside them.
    if (_nowPosIndex >= count) {
        return;
    }
    GoTo(*headItem, _nowPosIndex);
    _nowPosIndex += _moveIndexState == 0 ? 1 : -1;
}
