/*
 * Checks the object tree and its geometry: lookup by path, sibling order, reparenting, and the
 * conversion between local, world and anchored positions. Each test builds a small tree in a new
 * engine and runs no frame, so moves and activity changes have to take effect inside the call that
 * makes them. Positions are compared through Near, because rotation and scaling leave rounding
 * errors.
 */
#include "engine/core/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

namespace {

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // The tolerance applies to each axis separately. A NaN fails the comparison and is therefore
    // reported as a mismatch.
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") != (" << expected.x << ", " << expected.y << ")";
}

TEST(Object, FindsChildrenByRelativePathIncludingInactiveOnes) {
    TestEngine engine;
    Scene& scene = engine.scene();
    Object* screen = scene.CreateObject("Screen");
    Object* content = scene.CreateObject("Content", screen);
    Object* progress = scene.CreateObject("Progress", content);
    content->SetActive(false);

    // A path is followed from the direct children down: "Progress" alone finds nothing, as it is a
    // grandchild, while the doubled slash is passed over.
    const struct {
        const char* path;
        Object* expected;
    } cases[] = {
        {"Content/Progress", progress}, {"Content", content},      {"Content//Progress", progress},
        {"Progress", nullptr},          {"Content/Nope", nullptr}, {"", screen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(screen->Find(c.path), c.expected) << c.path;
    }
    EXPECT_EQ(scene.FindObject("Progress"), nullptr) << "scene-wide search skips inactive objects";
    EXPECT_EQ(scene.FindObject("Progress", true), progress);
    EXPECT_EQ(progress->Path(), "Screen/Content/Progress");
}

TEST(Object, LastSiblingMovesToTheEnd) {
    TestEngine engine;
    Object* parent = engine.scene().CreateObject("P");
    Object* a = engine.scene().CreateObject("A", parent);
    Object* b = engine.scene().CreateObject("B", parent);
    Object* c = engine.scene().CreateObject("C", parent);
    // A, B, C becomes B, C, A; moving C to the front afterwards gives C, B, A.
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(parent->Child(1), c);
    EXPECT_EQ(parent->Child(2), a);
    EXPECT_EQ(a->SiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->Child(0), c);
}

TEST(Object, ReparentingKeepsWorldPositionAndUpdatesActivity) {
    TestEngine engine;
    Scene& scene = engine.scene();
    Object* left = scene.CreateObject("Left");
    left->SetLocalPosition({100, 0});
    Object* right = scene.CreateObject("Right");
    right->SetLocalPosition({-50, 20});
    right->SetActive(false);
    Object* item = scene.CreateObject("Item", left);
    item->SetLocalPosition({10, 10});

    // The item stands at {100 + 10, 0 + 10} = {110, 10} in the world. Keeping that under a parent
    // at {-50, 20} takes the local position {160, -10}.
    item->SetParent(right);
    EXPECT_TRUE(Near(item->WorldPosition(), {110, 10}));
    EXPECT_TRUE(Near(item->LocalPosition(), {160, -10}));
    EXPECT_FALSE(item->ActiveInHierarchy());

    // With false the local position is kept instead, so the item jumps to {260, -10} in the world.
    item->SetParent(left, false);
    EXPECT_TRUE(Near(item->LocalPosition(), {160, -10}));
    EXPECT_TRUE(item->ActiveInHierarchy());

    // Left is the item's parent at this point, so the request would close a loop. It is ignored
    // and Left stays under the root.
    left->SetParent(item);
    EXPECT_EQ(left->Parent(), &scene.Root()) << "an object cannot become its own descendant";
}

TEST(Object, TransformPointsBothWays) {
    TestEngine engine;
    Object* parent = engine.scene().CreateObject("P");
    parent->SetLocalPosition({10, 20});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2});
    Object* child = engine.scene().CreateObject("C", parent);
    child->SetLocalPosition({1, 0});

    // Scale, then rotation, then translation: {1, 0} becomes {2, 0}, turned by 90 degrees {0, 2},
    // and shifted by {10, 20} gives {10, 22}.
    EXPECT_TRUE(Near(child->WorldPosition(), {10, 22}));
    EXPECT_TRUE(Near(parent->InverseTransformPoint({10, 22}), {1, 0}));
    EXPECT_TRUE(Near(child->LossyScale(), {2, 2}));
    // The same steps backwards: {6, 20} less {10, 20} is {-4, 0}, turned back {0, 4}, and divided
    // by 2 {0, 2}.
    child->SetWorldPosition({6, 20});
    EXPECT_TRUE(Near(child->LocalPosition(), {0, 2}));
}

TEST(Object, RectanglesFollowAnchorsAndPivots) {
    TestEngine engine;
    Object* canvas = engine.scene().CreateObject("Canvas");
    canvas->EnsureRect() = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1334, 750}, {}};

    // The size is the anchors' span of the parent plus the size delta: 1334 - 20 = 1314 when
    // stretched. Positions count from the canvas's central pivot, so its lower left corner is
    // {-667, -375}, and an offset of {10, 5} gives {-657, -370}.
    const struct {
        const char* name;
        RectTransform rect;
        Vector2 size;
        Vector2 localPosition;
    } cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}}, {200, 100}, {0, 0}},
        {"bottom-left", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 5}}, {200, 100}, {-657, -370}},
        {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}}, {1314, 740}, {0, 0}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}}, {1334, 80}, {0, 375}},
    };
    for (const auto& c : cases) {
        Object* o = engine.scene().CreateObject(c.name, canvas);
        o->EnsureRect() = c.rect;
        EXPECT_TRUE(Near(o->RectSize(), c.size)) << c.name;
        EXPECT_TRUE(Near(o->LocalPosition(), c.localPosition)) << c.name;
        // Setting the local position must write through to the anchored one, shifting it by the
        // same {3, 4} whatever the anchors are.
        o->SetLocalPosition(c.localPosition + Vector2{3, 4});
        EXPECT_TRUE(Near(o->Rect()->anchoredPosition, c.rect.anchoredPosition + Vector2{3, 4})) << c.name;
    }
}

} // namespace
