#pragma once

class ITouristGuide;

// The older tutorials, one screen per guide number. None of their screens is built, so no
// guide opens.
class TouristGuideManager final {
public:
    TouristGuideManager() = delete;

    static void ToristGuide(int index, ITouristGuide& host);
};
