#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

// Moves one object along a path of marker objects, leg after leg: a loop runs forward and
// back, once stops at the last point, rest starts over from point 0.
class MoveByPath final : public engine::Component {
public:
    enum class MoveType { Once = 0, Loop = 1, Rest = 2 };

    std::vector<engine::Ref<engine::Object>> path;
    engine::Ref<engine::Object> obj;
    engine::Vector2 timeRange{3, 5};
    MoveType moveType = MoveType::Loop;
    bool isCanMove = true;

    static void DescribeFields(engine::FieldList<MoveByPath>& fields);

    void OnArrivedTarget();

    int NowPosIndex() const { return _nowPosIndex; }
    engine::Vector2 NowTarget() const { return _nowTarget; }

protected:
    void Start() override;
    void Update() override;

private:
    // Loop and once need two points; rest holds its object on a single one.
    bool HasEnoughPoints() const;
    void Face(engine::Object& moved, engine::Vector2 way) const;

    int _nowPosIndex = 1;
    int _moveIndexState = 0;
    engine::Vector2 _nowTarget;
    engine::Vector2 _nowSpeed;
};
