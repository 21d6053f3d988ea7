/*
 * Splits the typing effect in two: Take removes the authored text for the caller to keep, and
 * TypeNow later types it back with the sound.
 */
#include "tutorials/GuideTyping.h"

#include "app/effects/TextPrint.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

std::string GuideTyping::Take(engine::Object* textObject) {
    auto* text = textObject != nullptr ? textObject->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) {
        return {};
    }
    std::string kept = std::move(text->text);
    // A moved-from string has unspecified content, so this clear is what guarantees an empty
    // element.
    text->text.clear();
    return kept;
}

void GuideTyping::PlayTypeSound(SoundFolder folder) {
    if (folder == SoundFolder::Bingo) {
        SoundManager::instance().PlayBingoSound(SoundType::typeWriter);
    } else {
        SoundManager::instance().PlayVideoPokerSound(SoundType::typeWriter);
    }
}

void GuideTyping::TypeNow(engine::Object* textObject, std::string text, const Timing& timing,
                          engine::Callback<> then) {
    // The delay is not applied here; the sound starts with the call.
    PlayTypeSound(timing.folder);
    TextPrint::TextLerp(textObject, std::move(text), timing.duration, std::move(then));
}
