#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Object;
class ScrollSnap;
} // namespace engine

// Page dots under a page list: one dot per page, made from the first dot, with a marker that
// slides over the dot of the current page. The screen template places and wires it.
class PageNavCtrl final : public engine::Component {
public:
    static constexpr double initDelay = 0.02;
    static constexpr float moveSeconds = 0.3f;

    engine::Ref<engine::Object> Points;
    engine::Ref<engine::Object> Fouce;
    engine::Ref<engine::ScrollSnap> ScrollSnap;
    bool isInitFinish = false;

    static void DescribeFields(engine::FieldList<PageNavCtrl>& fields);

    void AutoInit();
    void InitPoints(int pageCount, int nowPage);
    void GoToPage(int page);
    // `world` in the local space of `node`; unchanged without a node.
    static engine::Vector2 ToLocalPos(engine::Vector2 world, const engine::Object* node);
    // Child `index` of the container, made from `temp` when the container has no such child.
    static engine::Object* GetChild(engine::Object& container, int index, const engine::Object& temp);

protected:
    void Start() override;
};
