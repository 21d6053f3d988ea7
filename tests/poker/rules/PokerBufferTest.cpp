/*
 * Checks that a buffer finds sprites by name and that its static instance pointer follows the
 * buffer's lifetime.
 */
#include "poker/rules/PokerBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Minimal sprite with nothing but a name, which it owns because GetName() returns a view into it.
class NamedSprite final : public PokerSprite {
public:
    explicit NamedSprite(std::string name) : name(std::move(name)) {}
    std::string_view GetName() const override { return name; }

private:
    std::string name;
};

TEST(PokerBufferTest, FindsTheFirstSpriteOfAName) {
    PokerBuffer buffer;
    const auto first = std::make_shared<NamedSprite>("1_b");
    buffer.totalPokerSprite = {std::make_shared<NamedSprite>("background"), first,
                               std::make_shared<NamedSprite>("1_b")};
    EXPECT_EQ(buffer.GetSprite("1_b"), first);
    // Names are matched with case, and a miss gives null.
    EXPECT_EQ(buffer.GetSprite("1_B"), nullptr);
    EXPECT_EQ(buffer.GetBackGroundSprite()->GetName(), "background");
    EXPECT_EQ(PokerBuffer::instance, &buffer);
}

TEST(PokerBufferTest, DestroyedBufferLeavesNoDanglingInstance) {
    {
        const PokerBuffer buffer;
        EXPECT_EQ(PokerBuffer::instance, &buffer);
    }
    // The inner block has ended, so the destructor must have cleared the pointer.
    EXPECT_EQ(PokerBuffer::instance, nullptr);
}

} // namespace
