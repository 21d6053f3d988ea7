/*
 * Checks how callbacks compare, when they stop running, and how events deliver to them. Each test
 * builds its own engine and scene, so that the owners are real objects which can be destroyed
 * while a callback or an event still holds on to them. Callback equality matters to the events as
 * well, because unsubscribing looks for an equal listener.
 */
#include "engine/callback/Event.h"
#include "engine/core/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Two methods with the same signature let a test compare callbacks that differ in nothing but the
// method.
struct Target final : Component {
    int calls = 0;
    int other = 0;
    void Hit() { ++calls; }
    void Miss() { ++other; }
};

// A plain function has no object to count in, so this count is global and outlives a test; a test
// that reads it must set it to zero first.
int staticCalls = 0;
void StaticHit() {
    ++staticCalls;
}
void StaticMiss() {}

TEST(Callback, IdentityFollowsTargetAndMethod) {
    TestEngine engine;
    auto* a = engine.scene().CreateObject("A")->AddComponent<Target>();
    auto* b = engine.scene().CreateObject("B")->AddComponent<Target>();
    const auto closure = Callback<>::Closure(a, [] {});

    // A closure equals its own copies only: the two in the "two closures" row share an owner and
    // an empty body and still differ. Two empty callbacks are unequal as well.
    const struct {
        const char* name;
        Callback<> left;
        Callback<> right;
        bool equal;
    } cases[] = {
        {"same bound method", Callback<>::Bind(a, &Target::Hit), Callback<>::Bind(a, &Target::Hit), true},
        {"other method", Callback<>::Bind(a, &Target::Hit), Callback<>::Bind(a, &Target::Miss), false},
        {"other target", Callback<>::Bind(a, &Target::Hit), Callback<>::Bind(b, &Target::Hit), false},
        {"same function", Callback<>::Stateless(nullptr, StaticHit),
         Callback<>::Stateless(nullptr, StaticHit), true},
        {"other function", Callback<>::Stateless(nullptr, StaticHit),
         Callback<>::Stateless(nullptr, StaticMiss), false},
        {"a closure reused", closure, closure, true},
        {"two closures", Callback<>::Closure(a, [] {}), Callback<>::Closure(a, [] {}), false},
        {"empty callbacks", Callback<>(), Callback<>(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
    }
}

TEST(Callback, DroppedOnceItsOwnerIsDestroyed) {
    TestEngine engine;
    Object* object = engine.scene().CreateObject("A");
    auto* target = object->AddComponent<Target>();
    const auto bound = Callback<>::Bind(target, &Target::Hit);
    int closureCalls = 0;
    const auto closure = Callback<>::Closure(object, [&] { ++closureCalls; });
    staticCalls = 0;
    const auto ownerless = Callback<>::Stateless(nullptr, StaticHit);

    EXPECT_TRUE(bound.Invoke());
    // Callbacks of the object and of its component must refuse from this moment on, not just from
    // the next frame, when the memory goes.
    engine.scene().Destroy(object);
    EXPECT_FALSE(bound.Invoke());
    EXPECT_FALSE(SafeInvoke(closure));
    // With a null owner there is no lifetime to end, so this one still runs and makes staticCalls
    // 1. An empty callback just returns false.
    EXPECT_TRUE(SafeInvoke(ownerless));
    EXPECT_FALSE(SafeInvoke(Callback<>()));
    EXPECT_EQ(closureCalls, 0);
    EXPECT_EQ(staticCalls, 1);
    engine.Frame(); // the target's memory is gone now; nothing may touch it
    EXPECT_FALSE(bound.Invoke());
}

TEST(Event, RaisesInOrderAndUnsubscribesTheMostRecentEqualListener) {
    TestEngine engine;
    Object* owner = engine.scene().CreateObject("Owner");
    std::vector<int> order;
    Event<int> event;
    // The factors 1 and 10 tell the listeners apart in the recorded order.
    const auto first = Callback<int>::Closure(owner, [&](int v) { order.push_back(v * 1); });
    const auto second = Callback<int>::Closure(owner, [&](int v) { order.push_back(v * 10); });
    event.Subscribe(first);
    event.Subscribe(second);
    event.Subscribe(first);
    event.Raise(1);
    EXPECT_EQ(order, (std::vector<int>{1, 10, 1}));

    order.clear();
    // Removes the third subscription, not the first. Raising 2 then gives 2, 20; dropping the
    // oldest one instead would give 20, 2.
    event.Unsubscribe(first);
    event.Raise(2);
    EXPECT_EQ(order, (std::vector<int>{2, 20}));
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextOne) {
    TestEngine engine;
    Object* owner = engine.scene().CreateObject("Owner");
    Event<> event;
    int late = 0;
    const auto lateListener = Callback<>::Closure(owner, [&] { ++late; });
    const auto subscriber = Callback<>::Closure(owner, [&] { event.Subscribe(lateListener); });
    event.Subscribe(subscriber);
    event.Raise();
    EXPECT_EQ(late, 0);
    // With the subscriber gone, the second raise reaches just the listener that was added during
    // the first.
    event.Unsubscribe(subscriber);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, ListenersOfDestroyedOwnersAreDropped) {
    TestEngine engine;
    Object* screen = engine.scene().CreateObject("Screen");
    auto* target = screen->AddComponent<Target>();
    Event<> event;
    event.Subscribe(Callback<>::Bind(target, &Target::Hit));
    engine.scene().Destroy(screen);
    engine.Frame();
    event.Raise();
    // The count is read after a raise, so the test leaves open whether the dead listener goes at
    // the destroy or at the raise.
    EXPECT_EQ(event.Count(), 0u);
}

} // namespace
