#pragma once

#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"

#include <functional>

// The older multi-strike screen: one stake buys a climb over four stacked one-hand levels dealt from
// one shoe. A won level pays a quarter of its row's pay times the level's multiplier and deals the
// next level free; a lost level ends the round unless a free ride lifts it (levels 0 to 2). The
// round's wins are credited together when it ends. Level 0 is the last row of "Content/PukerLists".
class MulitSpritePukerGameMianUICtrl final : public VideoPukerGameMainUICtrl {
public:
    static const GameAsset MultiStrike;
    // The chance that a lost level below the top still climbs.
    static constexpr float FreeRideChance = 0.05F;
    static constexpr int TopLevel = 3;
    static constexpr size_t LevelCount = TopLevel + 1;

    // A uniform value in [0, 1] for the free ride; the game's generator when unset (tests set it).
    static inline std::function<float()> randomValue;

    engine::Color cantUseColor{0.5F, 0.5F, 0.5F, 1};
    int _nowUseLineIndex = 0;
    // The level just dealt by a climb.
    engine::Event<int> onInNextLevel;

    static void DescribeFields(engine::FieldList<MulitSpritePukerGameMianUICtrl>& fields);
    static float RandomValue();
    // Whether a lost level climbs anyway, for a random value drawn for it.
    static bool IsFreeRide(float value, int level) { return level < TopLevel && value < FreeRideChance; }

    const GameAsset& ScreenAsset() const override { return MultiStrike; }
    // Also not once a level has been won: its win is credited only at the round's end.
    bool CanLeave() const override;
    int PlayLine() const override { return _nowUseLineIndex; }

    void ChildStart() override;
    void InitGameMain() override;
    void Spin() override;

protected:
    void DoPukerShowFaceFish() override;

private:
    void OnStartSpin(int times);
    void OnRoundEnd(int times);
    void OnDoubleStart();
    void ShowLevelResult(int row, bool freeRide);
    void Climb();
    void DealNextLevel();
    void FinishRound();
    void Tint(int level, bool inPlay);

    bool lastLevelLost = false;
};
