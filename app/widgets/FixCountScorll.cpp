/*
 * Builds a row or column of items and keeps it covering the visible area by carrying items from
 * one end to the other. InitFixCountScorll checks the sizes, then sets the visible rectangle, the
 * item count and the items, in that order, because the items are placed and counted from the first
 * two. Move shifts the items and calls CheckOverSize, which compares both ends with the rectangle
 * and may ask DoChange to recycle one item. They all rely on m_AllChildItems being in slot order,
 * top or left item first.
 */
#include "app/widgets/FixCountScorll.h"

#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

// The width and height a template's root asks for, when it is a UI object.
std::optional<engine::Vector2> TemplateRectSize(const engine::Template& source) {
    const auto& root = source.root;
    if (!root.is_object() || !root.contains("rect") || !root["rect"].is_object()) {
        return std::nullopt;
    }
    const auto& rect = root["rect"];
    if (!rect.contains("size")) {
        return engine::Vector2{100, 100}; // a rectangle's default size
    }
    const auto size = engine::ReadNumberList<float>(rect["size"]);
    // A size that is not exactly two numbers counts as unknown, so AutoInit stops before building
    // anything.
    if (!size || size->size() != 2) {
        return std::nullopt;
    }
    return engine::Vector2{(*size)[0], (*size)[1]};
}

} // namespace

void FixCountScorll::DescribeFields(engine::FieldList<FixCountScorll>& fields) {
    fields.Field("isAutoSize", &FixCountScorll::isAutoSize)
        .Field("childPrefab", &FixCountScorll::childPrefab)
        .Field("activeSize", &FixCountScorll::activeSize)
        .Field("childSize", &FixCountScorll::childSize)
        .Field("aspect", &FixCountScorll::aspect)
        .Field("canMove", &FixCountScorll::canMove);
}

void FixCountScorll::Start() {
    if (isAutoSize) {
        AutoInit();
    }
}

// Measures from the edge kept in m_ScorllSize, so InitScorllSize must have run; the other axis
// follows the owner's present position.
engine::Vector2 FixCountScorll::SlotPosition(int posIndex) const {
    const engine::Vector2 list = Owner().WorldPosition();
    // The half puts the item's centre in the middle of its slot: with the top edge at 5 and items
    // 2 high, slot 0 is at 5 - 1 = 4 and slot 1 at 5 - 3 = 2.
    const float offset = static_cast<float>(posIndex) + 0.5f;
    if (IsVertical()) {
        return {list.x, m_ScorllSize.x - childSize.y * offset};
    }
    return {m_ScorllSize.z + childSize.x * offset, list.y};
}

void FixCountScorll::AutoInit() {
    const engine::Object& own = Owner();
    if (!own.IsRect()) {
        return;
    }
    // Rect sizes are local while the list works in world units. The same factor serves the item
    // size, because the items are created as children of this owner.
    const engine::Vector2 scale = own.LocalToWorld().ApplyVector({1, 1});
    activeSize = own.RectSize().Scale(scale);
    if (!childPrefab) {
        return;
    }
    const auto templateSize = TemplateRectSize(*childPrefab);
    if (!templateSize) {
        return;
    }
    childSize = templateSize->Scale(scale);
    InitFixCountScorll();
}

bool FixCountScorll::HasValidSizes() const {
    const float active = IsVertical() ? activeSize.y : activeSize.x;
    const float child = IsVertical() ? childSize.y : childSize.x;
    // Also false for NaN sizes.
    if (!(active > 0) || !(child > 0)) {
        spdlog::warn("List {} stays unbuilt: its visible size {} and item size {} must be positive",
                     Owner().Path(), active, child);
        return false;
    }
    // The count is tested as a float before InitChildCount casts it to int, so a huge quotient
    // does not reach the cast. The negated form also refuses NaN, as from two infinite sizes.
    if (!(std::ceil(active / child) + 1 <= maxChildCount)) {
        spdlog::warn("List {} stays unbuilt: {} items of {} would be needed to cover {}", Owner().Path(),
                     std::ceil(active / child) + 1, child, active);
        return false;
    }
    return true;
}

void FixCountScorll::InitFixCountScorll() {
    if (!HasValidSizes()) {
        return;
    }
    InitScorllSize();
    InitChildCount();
    InitChild();
}

void FixCountScorll::InitScorllSize() {
    const engine::Vector2 p = Owner().WorldPosition();
    m_ScorllSize = {p.y + activeSize.y * 0.5f, p.y - activeSize.y * 0.5f, p.x - activeSize.x * 0.5f,
                    p.x + activeSize.x * 0.5f};
}

void FixCountScorll::InitChildCount() {
    const float count =
        IsVertical() ? std::ceil(activeSize.y / childSize.y) : std::ceil(activeSize.x / childSize.x);
    // The extra item covers the gap that opens while the items stand between slots: an area of 10
    // with items of 3 needs ceil(3.33) = 4, so 5 are made.
    m_ChildCount = static_cast<int>(count) + 1;
}

void FixCountScorll::InitChild() {
    if (!childPrefab) {
        return;
    }
    for (int i = 0; i < m_ChildCount; ++i) {
        engine::Object* object = CreateChild(i);
        // The item is kept even when CreateChild gave null, so slots stay numbered without holes;
        // listeners must then accept a null object.
        m_AllChildItems.push_back(std::make_shared<FixedCountChildItem>(i, i, object));
        onCreateChildItem.Invoke(i, i, object);
    }
}

engine::Object* FixCountScorll::CreateChild(int posIndex) {
    engine::Object* copy = engine::Engine::Current().Instantiate(*childPrefab, &Owner());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetActive(true);
    copy->SetWorldPosition(SlotPosition(posIndex));
    return copy;
}

void FixCountScorll::Move(engine::Vector2 distance) {
    if (!canMove || m_AllChildItems.empty()) {
        return;
    }
    for (const Item& item : m_AllChildItems) {
        if (IsVertical()) {
            item->MoveVert(distance.y);
        } else {
            item->MoveHori(distance.x);
        }
    }
    CheckOverSize();
}

void FixCountScorll::CheckOverSize() {
    if (m_AllChildItems.empty()) {
        return;
    }
    const engine::Vector2 first = m_AllChildItems.front()->position();
    const engine::Vector2 last = m_AllChildItems.back()->position();
    if (IsVertical()) {
        const float firstEdge = first.y + childSize.y * 0.5f;
        const float lastEdge = last.y - childSize.y * 0.5f;
        // Take edges at 5 and -5 and six items 2 high, centres 4 to -6. Moved up by 3, the last
        // lower edge is -4, above -5, and the first item goes below. Moved down by 1 from rest,
        // the first upper edge is 4, below 5, and the last item goes on top.
        const bool isAdd = firstEdge >= m_ScorllSize.x;
        if (lastEdge > m_ScorllSize.y || firstEdge < m_ScorllSize.x) {
            DoChange(isAdd);
        }
        return;
    }
    const float firstEdge = first.x - childSize.x * 0.5f;
    const float lastEdge = last.x + childSize.x * 0.5f;
    const bool isAdd = firstEdge <= m_ScorllSize.z;
    if (firstEdge > m_ScorllSize.z || lastEdge < m_ScorllSize.w) {
        DoChange(isAdd);
    }
}

void FixCountScorll::DoChange(bool isAdd) {
    if (m_AllChildItems.empty()) {
        return;
    }
    // The way from one slot to the next: downwards in a column, to the right in a row.
    const engine::Vector2 step =
        IsVertical() ? engine::Vector2{0, -childSize.y} : engine::Vector2{childSize.x, 0};
    Item moved;
    if (isAdd) {
        moved = m_AllChildItems.front();
        m_AllChildItems.erase(m_AllChildItems.begin());
        // A lone item has no neighbour left once it is taken out, so it steps on from its own
        // place. The new place is taken from the neighbour, not from a slot, which keeps the
        // current scroll offset.
        const Item& last = m_AllChildItems.empty() ? moved : m_AllChildItems.back();
        moved->position(last->position() + step);
        moved->dataIndex = last->dataIndex + 1;
        m_AllChildItems.push_back(moved);
    } else {
        moved = m_AllChildItems.back();
        m_AllChildItems.pop_back();
        const Item& first = m_AllChildItems.empty() ? moved : m_AllChildItems.front();
        moved->position(first->position() - step);
        moved->dataIndex = first->dataIndex - 1;
        m_AllChildItems.insert(m_AllChildItems.begin(), moved);
    }
    // Slots are renumbered first, so the data listener sees current posIndex values and
    // UpdateTargetPos computes from them.
    UpdatePosIndex();
    onUpdateChildItemDataIndex.Invoke(moved->dataIndex, moved->item.Get());
    UpdateTargetPos();
}

void FixCountScorll::UpdatePosIndex() {
    for (std::size_t i = 0; i < m_AllChildItems.size(); ++i) {
        const Item& item = m_AllChildItems[i];
        item->posIndex = static_cast<int>(i);
        onUpdateChildItemPosIndex.Invoke(item->posIndex, item->item.Get());
    }
}

// Records where each item would rest in its slot without moving it; FocusPos is what puts the
// items there.
void FixCountScorll::UpdateTargetPos() {
    for (const Item& item : m_AllChildItems) {
        item->targetPos = SlotPosition(item->posIndex);
    }
}

void FixCountScorll::FocusPos() {
    for (const Item& item : m_AllChildItems) {
        item->position(SlotPosition(item->posIndex));
    }
}
