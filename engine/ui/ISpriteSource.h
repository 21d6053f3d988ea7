#pragma once

#include <string>

namespace engine {

// A component that shows a sprite; scripts and tests read its name ("" for none).
class ISpriteSource {
public:
    virtual ~ISpriteSource() = default;
    virtual std::string SpriteName() const = 0;
};

} // namespace engine
