#pragma once

// A screen that hosts tutorial steps. A step reports its start and its completion by its order
// index; index -1 means the player declined the tutorial.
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
