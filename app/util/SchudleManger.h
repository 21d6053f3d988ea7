#pragma once

#include "app/util/LoopCondition.h"
#include "app/util/LoopSchudleItem.h"
#include "app/util/SchudelItem.h"
#include "engine/callback/Callback.h"
#include "engine/host/SingleObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Runs callbacks later: once after a delay, or every period for a number of calls, keyed by the
// callback itself so that a request for a key still pending is dropped (two taps, one call).
// It lives on the persistent host, so its work outlives the screens that asked for it; a call
// whose owner has been destroyed is dropped instead of made.
//
// A wait of T seconds ends at the first frame whose scaled time is at least T after the frame
// in which the wait began, never in that frame itself; a loop's period is T plus up to a frame.
// Calls that fall due in the same frame run in the order they were requested.
class SchudleManger final : public engine::SingleObject<SchudleManger> {
public:
    // A one-shot (isLoop false; the loop arguments are ignored) or a loop of loopCount calls;
    // a loop of 0 calls runs its finish callback at once, and a negative count makes one call.
    void Schudle(const engine::Callback<>& action, double time, bool isLoop = false,
                 std::int32_t loopCount = 2, const engine::Callback<>& loopFinishCallback = {});
    void UnSchudle(const engine::Callback<>& action);
    // Pauses a loop after its current wait; a one-shot is not held back.
    void StopLoopSchudle(const engine::Callback<>& action);
    // Resumes a paused loop (its next call one period after it notices), or starts a new loop.
    void StartLoopSchudle(const engine::Callback<>& action, double time, std::int32_t loopCount,
                          const engine::Callback<>& loopFinishCallback = {});
    // Cancels every keyed request; condition loops and MustExecuteSchudle calls stay.
    void ClearAll();
    // A call after a delay that has no key: equal requests each run and nothing cancels them.
    void MustExecuteSchudle(const engine::Callback<>& action, double time);

    // Asks the condition every period until it returns false, then runs finshCallback.
    void LoopSchudle(const LoopCondition& condition, double time,
                     const engine::Callback<>& finshCallback = {});
    void RemoveSchudle(const LoopCondition& condition);
    void RemoveLoopSchudleAll();
    // A paused condition loop keeps waking every period without asking its condition.
    void StopSchudle(const LoopCondition& condition);
    void Startchudle(const LoopCondition& condition);

protected:
    void Update() override;

private:
    // Identity and owner: the same method of the same object, or one stateless function of one
    // owner, is one key; a handle's generation keeps a destroyed object's key from being reused.
    struct Key {
        engine::CallbackIdentity identity;
        engine::HandleId owner;
        bool operator==(const Key&) const = default;
    };
    struct Wait {
        double start = 0;
        std::uint64_t frame = 0;
        // A loop paused after its call; it waits for isStop to clear, checked once a frame.
        bool paused = false;
    };
    struct KeyedEntry {
        Key key;
        SchudelItem item;
        Wait wait;
    };
    struct ConditionEntry {
        Key key;
        LoopSchudleItem item;
        Wait wait;
    };
    struct UnkeyedEntry {
        engine::Callback<> action;
        double time = 0;
        Wait wait;
    };
    enum class Family { Keyed, Condition, Unkeyed };
    // Entries are stored by request number: lookups by key walk the few pending entries, and
    // the number survives a call that cancels or replaces entries under it.
    using Serial = std::uint64_t;

    template <class C> static Key KeyOf(const C& callback) {
        return Key{callback.Identity(), callback.Owner()};
    }
    template <class Map> static auto FindKey(Map& map, const Key& key);
    static Wait WaitFromNow(bool paused = false);
    static bool IsDue(const Wait& wait, double time, double now, std::uint64_t frame);
    static double CheckedTime(double time);
    // Makes the call; false when it was not made (owner gone) or raised an error, which is logged.
    static bool Called(const engine::Callback<>& callback);
    static std::optional<bool> Asked(const LoopCondition& condition);

    void AddKeyed(SchudelItem item);
    void DropCallsOfDestroyedOwners();
    void ResumeNoticedLoops(double now, std::uint64_t frame);
    std::vector<std::pair<Serial, Family>> DueCalls(double now, std::uint64_t frame) const;
    void RunKeyed(Serial serial, double now, std::uint64_t frame);
    void FinishLoop(Serial serial);
    void RunCondition(Serial serial, double now, std::uint64_t frame);
    void RunUnkeyed(Serial serial);

    std::map<Serial, KeyedEntry> m_SchudleItems;
    std::map<Serial, ConditionEntry> _newActions;
    std::map<Serial, UnkeyedEntry> mustExecuteCalls;
    Serial nextSerial = 1;
};
