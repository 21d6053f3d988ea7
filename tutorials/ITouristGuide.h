#pragma once

// A screen that hosts a tutorial: a step calls StartGuide when it starts and EndGuide when the
// player completes it; a declined tutorial is reported as EndGuide(-1).
class ITouristGuide {
public:
    virtual ~ITouristGuide() = default;
    virtual void StartGuide(int index) = 0;
    virtual void EndGuide(int index) = 0;

protected:
    ITouristGuide() = default;
    ITouristGuide(const ITouristGuide&) = default;
    ITouristGuide& operator=(const ITouristGuide&) = default;
};
