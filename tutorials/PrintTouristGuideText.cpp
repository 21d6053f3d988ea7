/*
 * Replaces a text element's authored text with a timed typing of the same words. Awake takes the
 * text into tempString and schedules the typing, which reads tempString back when the delay has
 * passed.
 */
#include "tutorials/PrintTouristGuideText.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "tutorials/GuideTyping.h"

void PrintTouristGuideText::DescribeFields(engine::FieldList<PrintTouristGuideText>& fields) {
    fields.Field("useTime", &PrintTouristGuideText::useTime)
        .Field("waitTime", &PrintTouristGuideText::waitTime)
        .Field("soundType", &PrintTouristGuideText::soundType);
}

void PrintTouristGuideText::Awake() {
    _tipText = engine::Ref<engine::Text>(Owner().GetComponent<engine::Text>());
    tempString = GuideTyping::Take(&Owner());
    // One Timing serves both steps: its delay, from waitTime, sets when the callback runs, and the
    // callback captures a copy because this local is gone by then.
    const GuideTyping::Timing timing{waitTime, useTime, GuideTyping::SoundFolder::VideoPoker};
    SchudleManger::instance().Schudle(
        engine::Callback<>::Closure(
            this, [this, timing] { GuideTyping::TypeNow(&Owner(), tempString, timing, {}); }),
        timing.delay);
}
