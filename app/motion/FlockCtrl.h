#pragma once

#include "app/motion/FlockItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

#include <optional>
#include <vector>

// A flock: its leader travels between points, leg after leg, and the other members copy its
// motion. A loop runs the points forward and back again; once stops at the last point.
class FlockCtrl final : public engine::Component {
public:
    enum class MoveType { Once = 0, Loop = 1 };

    // Local positions.
    std::vector<engine::Vector2> targetPoss;
    MoveType moveType = MoveType::Loop;
    // Seconds per leg, from x to y.
    engine::Vector2 timeRange{3, 5};

    static void DescribeFields(engine::FieldList<FlockCtrl>& fields);

    // The members given, or with none every member in the flock's subtree.
    void SetAllItems(std::optional<std::vector<FlockItem*>> items);
    // The member at `index`, or else the first whose type is Head.
    void Sethead(int index);
    // Needs at least two points and a leader; otherwise the flock stays (logged).
    void StartMove();
    void OnArrivedTarget(FlockItem* headItem);

    FlockItem* Head() const { return _head.Get(); }
    int NowPosIndex() const { return _nowPosIndex; }

private:
    void GoTo(FlockItem& leader, int point);

    std::vector<engine::Ref<FlockItem>> _allItem;
    engine::Ref<FlockItem> _head;
    int _nowPosIndex = 0;
    int _moveIndexState = 0;
};
