#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

namespace engine {
class Object;
} // namespace engine

// A flip-book: shows the object's children one at a time, in child order, in a cycle, one
// frame every m_TimeInterval seconds of scaled time. It runs for the life of its object.
class UIAnimation final : public engine::Component {
public:
    float m_TimeInterval = 0.05f;

    static void DescribeFields(engine::FieldList<UIAnimation>& fields);

    // The next frame change shows child 1.
    void Play();
    // Shows child index mod n, then hides the one before it.
    void ShowIndex(int index);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Object>> m_Children;
    // Counts up; wraps only where it would overflow.
    int m_CurFrameIndex = 0;
    // The seconds since the last frame change.
    float m_StartTime = 0;
};
