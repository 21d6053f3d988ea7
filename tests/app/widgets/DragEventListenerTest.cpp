/*
 * Drags the pointer across a pad and checks which of the listener's three optional callbacks are
 * raised and what they receive. The first drag has only onDrag set, so the unset begin and end
 * callbacks must be skipped; the second adds them and expects each once per drag.
 */
#include "app/widgets/DragEventListener.h"

#include "engine/core/Object.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector2;
using engine::testing::UiFixture;

namespace {

TEST(DragEventListener, RaisesOnlyTheCallbacksThatAreSet) {
    UiFixture ui;
    engine::Object* pad = ui.Box("Pad", {300, 300}, {200, 200});
    auto* listener = pad->AddComponent<DragEventListener>();
    std::vector<Vector2> drags;
    listener->onDrag = engine::Callback<const DragEventParm&>::Closure(pad, [&](const DragEventParm& parm) {
        EXPECT_EQ(parm.target.Get(), pad);
        drags.push_back(parm.position);
    });
    ui.Drag({300, 300}, {60, 0}, 6);
    // Without this, the target check inside the callback could pass by not running at all, and
    // back() would be called on an empty vector.
    ASSERT_FALSE(drags.empty());
    // At most one callback per pointer step; fewer are accepted, and only the last position is
    // fixed.
    EXPECT_LE(drags.size(), 6u);
    EXPECT_EQ(drags.back(), (Vector2{360, 300})) << "the pointer's pixel position";

    int begins = 0;
    int ends = 0;
    listener->onBeginDrag =
        engine::Callback<const DragEventParm&>::Closure(pad, [&](const DragEventParm&) { ++begins; });
    listener->onEndDrag =
        engine::Callback<const DragEventParm&>::Closure(pad, [&](const DragEventParm&) { ++ends; });
    ui.Drag({300, 300}, {0, -60}, 6);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

} // namespace
