#pragma once

#include <string>

namespace engine {

// A component that shows a text: scripts and tests read it, input fields write it.
class ITextSource {
public:
    virtual ~ITextSource() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

} // namespace engine
