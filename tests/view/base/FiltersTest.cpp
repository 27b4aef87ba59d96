/*
 * Checks that the grey filter gives two sprites the same shader program, does not pass it on to a
 * child, and leaves the node at shader 0 once removed.
 */
#include "app/Filters.h"

#include "view/ScreenStage.h"

#include "engine/scene/Sprite.h"

namespace vz::test {
namespace {

using FiltersTest = ScreenStage;

TEST_F(FiltersTest, GreyIsOneSharedProgramForTheNodeAloneUntilRemoved) {
    Sprite first;
    Sprite second;
    Sprite& child = first.add<Sprite>();
    ASSERT_TRUE(addGrayFilter(first, engine->renderer()));
    ASSERT_TRUE(addGrayFilter(second, engine->renderer()));
    EXPECT_NE(first.shader(), 0U);
    EXPECT_EQ(second.shader(), first.shader());
    EXPECT_EQ(child.shader(), 0U);
    removeFilter(first);
    EXPECT_EQ(first.shader(), 0U);
}

} // namespace
} // namespace vz::test
