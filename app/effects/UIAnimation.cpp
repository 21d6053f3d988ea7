/*
 * Cycles through an object's children by switching one on and its predecessor off. Start collects
 * the children and leaves the first one active; Update then gathers frame time and calls ShowIndex
 * with a rising index when an interval has passed.
 */
#include "app/effects/UIAnimation.h"

#include "engine/core/Object.h"
#include "engine/time/Clock.h"

#include <spdlog/spdlog.h>

#include <limits>

void UIAnimation::DescribeFields(engine::FieldList<UIAnimation>& fields) {
    fields.Field("m_TimeInterval", &UIAnimation::m_TimeInterval);
}

void UIAnimation::Play() {
    m_CurFrameIndex = 0;
}

void UIAnimation::ShowIndex(int index) {
    const int count = static_cast<int>(m_Children.size());
    if (count == 0) {
        return; // an empty flip-book has nothing to show
    }
    // Adding count before the second remainder keeps negative indices in range: with 4 children,
    // -1 gives 3. The long long keeps the sum below from overflowing.
    const auto wrap = [count](long long i) {
        return static_cast<std::size_t>(((i % count) + count) % count);
    };
    if (engine::Object* shown = m_Children[wrap(index)].Get()) {
        shown->SetActive(true);
    }
    if (engine::Object* hidden = m_Children[wrap(static_cast<long long>(index) + count - 1)].Get()) {
        hidden->SetActive(false);
    }
}

void UIAnimation::Start() {
    m_Children.clear();
    for (const auto& child : Owner().Children()) {
        if (!child->IsDestroyPending()) {
            // The list is empty just for the first child kept, so that one is shown and the rest
            // are hidden.
            child->SetActive(m_Children.empty());
            m_Children.emplace_back(child.get());
        }
    }
    m_CurFrameIndex = 0;
    if (m_Children.empty()) {
        spdlog::warn("UIAnimation on {} has no frames to show", Owner().Name());
    }
    if (!(m_TimeInterval > 0)) {
        spdlog::warn("UIAnimation on {}: an interval of {} seconds shows one frame per engine frame",
                     Owner().Name(), m_TimeInterval);
    }
}

void UIAnimation::Update() {
    if (m_Children.empty()) {
        return;
    }
    m_StartTime += static_cast<float>(engine::Time::Delta());
    if (!(m_StartTime >= m_TimeInterval)) {
        return;
    }
    // Reduced before the increment would overflow, keeping the place in the cycle: with 4 children
    // 2147483647 becomes 3, and the next step shows child 0.
    if (m_CurFrameIndex == std::numeric_limits<int>::max()) {
        m_CurFrameIndex %= static_cast<int>(m_Children.size());
    }
    ++m_CurFrameIndex;
    ShowIndex(m_CurFrameIndex);
    // An interval of zero or less would let the remainder grow without bound.
    m_StartTime = m_TimeInterval > 0 ? m_StartTime - m_TimeInterval : 0;
}

void UIAnimation::OnDestroy() {
    StopAllRoutines();
}
