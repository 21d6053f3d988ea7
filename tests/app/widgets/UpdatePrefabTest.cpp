/*
 * Runs an object carrying UpdatePrefab through real UI frames and checks the tree afterwards. With
 * a template set, the object built from it takes over the placeholder's sibling slot, position and
 * rotation but keeps the template's own scale; with none set, the placeholder stays.
 */
#include "app/widgets/UpdatePrefab.h"
#include "engine/json/Json.h"

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

using engine::testing::UiFixture;

namespace {

TEST(UpdatePrefab, PlaceholderIsReplacedInItsPlaceAtItsPositionAndRotation) {
    UiFixture ui;
    engine::Object* row = ui.Box("Row", {600, 400}, {600, 100}, nullptr, false);
    for (const char* name : {"A", "B", "Holder", "D"}) {
        ui.Box(name, {50, 50}, {50, 50}, row, false);
    }
    // Holder is third of four children, so finding the badge at index 2 shows that the slot is
    // kept and the badge is not appended.
    engine::Object* holder = row->Find("Holder");
    holder->SetLocalPosition({120, -20});
    holder->SetLocalRotation(30);
    holder->AddComponent<UpdatePrefab>()->prefabe = engine::Template::FromJson(
        {{"name", "Badge"}, {"rect", {{"size", {40, 40}}}}, {"scale", {2, 2}}}, "Prefabs/Test/Badge");
    ui.Frame(2);
    ASSERT_EQ(row->ChildCount(), 4u);
    engine::Object* badge = row->Child(2);
    EXPECT_EQ(badge->Name(), "Badge");
    EXPECT_EQ(badge->LocalPosition(), (engine::Vector2{120, -20}));
    EXPECT_FLOAT_EQ(badge->LocalRotation(), 30);
    EXPECT_EQ(badge->LocalScale(), (engine::Vector2{2, 2})) << "the template's scale";
    EXPECT_EQ(row->Find("Holder"), nullptr);
}

TEST(UpdatePrefab, PlaceholderWithoutTemplateStays) {
    UiFixture ui;
    engine::Object* holder = ui.Box("Holder", {50, 50}, {50, 50});
    holder->AddComponent<UpdatePrefab>();
    ui.Frame(2);
    EXPECT_NE(ui.canvas->Find("Holder"), nullptr);
}

} // namespace
