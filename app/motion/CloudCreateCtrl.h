#pragma once

#include "app/motion/Cloud.h"
#include "app/util/Vector4.h"
#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

#include <memory>
#include <vector>

// Sends randomly chosen cloud pictures across the upper half of the screen, a few at a time.
class CloudCreateCtrl final : public engine::Component {
public:
    // The screen as (top, bottom, left, right) in the local space of the first spawner that
    // measured it; measured once per run and shared by every spawner.
    static inline Vector4 moveRect;

    std::vector<std::shared_ptr<const engine::Template>> cloudPrefabs;
    int cloudMaxCount = 2;
    float createInterval = 2;
    float maxMoveTime = 10;
    float minMoveTime = 5;
    bool isCanDo = true;

    static void DescribeFields(engine::FieldList<CloudCreateCtrl>& fields);

    void DoCreateCloud();
    void OnCludMoveFinish(Cloud* cloud);
    std::size_t CloudCount() const { return _allClouds.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    void MeasureScreen();

    double lastCreateInterval = 0;
    std::vector<std::shared_ptr<Cloud>> _allClouds;
};
