#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

// Moves a container of children vertically, with inertia inside its edges and an elastic
// pull back when the content is past them. Speeds are local units per frame, and the inertia
// decays per frame, not per second.
class ChilMove : public engine::Component {
public:
    // The children form the list; the list's own object when unset.
    engine::Ref<engine::Object> childParent;
    float decelerationRate = 0.5f;
    bool canMove = true;

    static void DescribeFields(engine::FieldList<ChilMove>& fields);

    int childCount() const { return static_cast<int>(_childs.size()); }
    engine::Vector2 speed() const { return _speed; }
    bool IsMovingBySelf() const { return _moveByDecelerationRate; }

    virtual void move(engine::Vector2 speed);
    virtual void AddChild(engine::Object* obj);
    // A drag step: self-motion stops and the content follows, ever less the further it is past an edge.
    virtual void OtherMoveVert(engine::Vector2 tempSpeed);
    // The drag ended: inertia within the edges, elastic return past them.
    virtual void StopOtherMove();
    virtual void MoveVert(engine::Vector2 tempSpeed);
    virtual void MoveBydecelerationRate();
    // How far the content must move up (positive) or down (negative) to be within its edges.
    engine::Vector2 GetOffset() const;
    // (0, 0) for an index outside the list.
    engine::Vector2 ChildLocalPos(int index) const;

protected:
    void Awake() override { MyAwake(); }
    void Start() override { MyStart(); }
    void Update() override { MyUpdate(); }

    virtual void MyAwake() {}
    virtual void MyStart();
    virtual void MyUpdate();
    virtual void InitData();
    virtual void LoayoutChild() {}
    engine::Object* ChildAt(int index) const;
    engine::Vector2 ThisSize() const { return _thisSize; }

private:
    engine::Vector2 _speed;
    std::vector<engine::Ref<engine::Object>> _childs;
    engine::Vector2 _thisSize;
    engine::Vector2 _childSize;
    engine::Vector2 _maxLocalpos;
    engine::Vector2 _minLocalpos;
    bool _moveByDecelerationRate = false;
};
