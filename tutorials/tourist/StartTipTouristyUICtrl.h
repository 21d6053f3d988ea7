#pragma once

#include "tutorials/tourist/TouristGuideUICtrl.h"

// A start tip that offers the tutorial with "Yes" and "No" at once.
class StartTipTouristyUICtrl final : public TouristGuideUICtrl {
public:
    void OnClickYes();
    void OnClickNo();

protected:
    void Start() override;
};
