#pragma once

#include "app/util/Vector4.h"
#include "app/widgets/FixedCountChildItem.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

#include <memory>
#include <vector>

// An endless column or row shown through a fixed number of copies of one item template: enough
// to cover the visible area plus one. When the items are moved, the one that leaves the area at
// one end goes to the other end with the next data index, and the owner is told so it can
// rebind it. Sizes are world units; the list places its items itself.
class FixCountScorll : public engine::Component {
public:
    enum class FixCountScorllAspect { horizontal = 0, vertical = 1 };
    using Item = std::shared_ptr<FixedCountChildItem>;

    // More items than this means the sizes are wrong, not that the area is large.
    static constexpr int maxChildCount = 1000;

    bool isAutoSize = false;
    std::shared_ptr<const engine::Template> childPrefab;
    engine::Vector2 activeSize{1, 1};
    engine::Vector2 childSize{1, 1};
    FixCountScorllAspect aspect = FixCountScorllAspect::vertical;
    engine::Callback<int, int, engine::Object*> onCreateChildItem;
    engine::Callback<int, engine::Object*> onUpdateChildItemDataIndex;
    engine::Callback<int, engine::Object*> onUpdateChildItemPosIndex;
    bool canMove = true;

    static void DescribeFields(engine::FieldList<FixCountScorll>& fields);

    const std::vector<Item>& childItems() const { return m_AllChildItems; }
    // (top, bottom, left, right) of the visible area in world space.
    const Vector4& scorllSize() const { return m_ScorllSize; }
    int childCount() const { return m_ChildCount; }
    bool IsVertical() const { return aspect == FixCountScorllAspect::vertical; }
    // The world position of a slot.
    engine::Vector2 SlotPosition(int posIndex) const;

    virtual void AutoInit();
    // Leaves the list unbuilt, with a warning, when a size along the list is not positive.
    virtual void InitFixCountScorll();
    virtual void InitScorllSize();
    virtual void InitChildCount();
    virtual void InitChild();
    virtual engine::Object* CreateChild(int posIndex);
    virtual void Move(engine::Vector2 distance);
    // Recycles at most one item, where the items leave a gap at an end.
    virtual void CheckOverSize();
    virtual void DoChange(bool isAdd);
    virtual void UpdatePosIndex();
    void UpdateTargetPos();
    virtual void FocusPos();

protected:
    void Start() override;
    bool HasValidSizes() const;

    std::vector<Item> m_AllChildItems;
    Vector4 m_ScorllSize{1, 1, 1, 1};
    int m_ChildCount = 0;
};
