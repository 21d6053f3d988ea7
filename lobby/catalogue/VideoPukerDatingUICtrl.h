#pragma once

#include "app/guide/ITouristGuide.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// An older lobby list of game types, one button per family; whichever is pressed, the video
// poker lobby page opens. It hosts two of the older tutorials.
class VideoPukerDatingUICtrl final : public engine::Component, public ITouristGuide {
public:
    static inline engine::Ref<VideoPukerDatingUICtrl> instance;

    void OnClickGameTypeButton(int index);
    void StartTouristGuide();
    void StartGuide(int index) override;
    void EndGuide(int index) override;

protected:
    void Awake() override;

private:
    void InitGameSelect();
};
