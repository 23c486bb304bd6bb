#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/atlas.hpp"

namespace {

using engine::Atlas;

// A renderer that lacks a part draws blank pictures and still succeeds; no sprite may reach the game that way.
TEST(BakedArt, EverySpriteHasOpaquePixels) {
    const Atlas& atlas = Atlas::Get();
    ASSERT_GT(atlas.entries.size(), 300u);
    for (const auto& entry : atlas.entries) {
        const std::vector<unsigned char> pixels = atlas.ReadSprite(engine::Sprite(entry));
        bool opaque = false;
        for (std::size_t alpha = 3; alpha < pixels.size() && !opaque; alpha += 4) opaque = pixels[alpha] > 0;
        EXPECT_TRUE(opaque) << entry.name << " is blank";
    }
}

}  // namespace
