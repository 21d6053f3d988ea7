#pragma once

#include "engine/callback/Callback.h"

#include <string>

namespace engine {
class Object;
}

// The typed guide text that steps and tourist guides share: the authored text is kept and the
// element cleared when the guide starts; after a delay the typing sound plays once and the text
// is typed out over a duration, then the guide's end action runs.
class GuideTyping final {
public:
    enum class SoundFolder { VideoPoker, Bingo };
    struct Timing {
        double delay = 0.5;
        float duration = 1.3F;
        SoundFolder folder = SoundFolder::VideoPoker;
    };

    GuideTyping() = delete;

    // The element's text, which is cleared; empty when the object has no text element.
    static std::string Take(engine::Object* textObject);
    // The typing itself, which the caller schedules `timing.delay` seconds after its start: the
    // sound once, then the text typed over `timing.duration`, then `then`.
    static void TypeNow(engine::Object* textObject, std::string text, const Timing& timing,
                        engine::Callback<> then);
    static void PlayTypeSound(SoundFolder folder);
};
