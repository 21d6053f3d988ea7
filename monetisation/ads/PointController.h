#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

namespace engine {
class Image;
class Object;
} // namespace engine

// A row of dots that fill up one a second while an advert is awaited, cleared the tick after
// the last; with fiveSChange set, after five ticks they give way to the no-advert object.
class PointController final : public engine::Component {
public:
    static constexpr double tickSeconds = 1.0;
    static constexpr int noAdsTick = 5;

    std::vector<engine::Ref<engine::Image>> ImageSource;
    engine::Ref<engine::Object> noAds;
    bool fiveSChange = false;
    int mCurFrame = -1;
    double mDelta = 0;
    int timer = 0;
    bool IsPlaying = false;
    bool Loop = true;

    static void DescribeFields(engine::FieldList<PointController>& fields);

    int FrameCount() const { return static_cast<int>(ImageSource.size()); }
    void InitPlay();
    void ConAll(bool show);
    // Lights the dots up to `idx`; -1 switches every dot off.
    void SetImage(int idx);

protected:
    void Awake() override;
    void Update() override;

private:
    void Tick();
};
