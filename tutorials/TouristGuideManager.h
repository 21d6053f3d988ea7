#pragma once

#include "app/screens/GameAsset.h"
#include "app/screens/GamePalyType.h"
#include "engine/json/JsonValue.h"

#include <optional>
#include <string_view>

class ITouristGuide;

// The older tutorials, the tourist guides: one screen template per guide number, opened for a
// host screen unless that guide, or every guide (10000), is done. The state of each guide is
// kept in one compact JSON object in the store, read once a run and written through at once.
class TouristGuideManager final {
public:
    static constexpr std::string_view _touristGuidePrefabsPath = "Prefabs/VideoPoker/TouristGuide/";
    static constexpr int jumpTouristGuideIndex = 10000;
    static constexpr std::string_view _touritstGuideDataKey = "touritstGuideData";

    TouristGuideManager() = default;

    // Opens guide `index` for `host` unless it is done; a number without a template opens nothing.
    static void ToristGuide(int index, ITouristGuide& host);
    // 1 for every guide once 10000 is 1; otherwise the state stored for the guide, -1 when none is.
    static int GetTouristGuideState(int index);
    static void SetTouristGuideState(int index, int state);
    // Does nothing; nothing calls it.
    void CheckGuide(GamePalyType /*gamePalyType*/) {}

    static GameAsset AssetOf(int index);
    // Forgets the table in memory, so that the next use reads the store again (a new run).
    static void ForgetTable();
    // The table a stored text stands for: states that are no whole numbers are dropped and
    // those beyond 32 bits are clamped, each with a log line.
    static engine::JsonValue ReadTable(std::string_view text);

private:
    static engine::JsonValue& Table();

    static std::optional<engine::JsonValue> _touritstGuideData;
};
