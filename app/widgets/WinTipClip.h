#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

// Plays its object's opening clip forwards each time the object is shown, so a popup opens
// animated without its controller starting the clip.
class WinTipClip final : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<WinTipClip>& /*fields*/) {}

protected:
    void OnEnable() override;
};
