#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vz::test {

/// A drawable as small as can be: its content rectangle in one texture, and its name in the diary when drawn.
class Block : public Node {
public:
    explicit Block(std::vector<std::string>* diary = nullptr, TextureId texture = 1)
        : diary_(diary), texture_(texture) {
        setContentSize({10, 10});
    }

protected:
    void draw(DrawList& list, const Affine& world, double opacity) override {
        if (!isInView(list, world)) return;
        if (diary_) diary_->push_back(name());
        const Size size = contentSize();
        const std::uint32_t color = packPremultiplied(this->color(), opacity);
        const auto corner = [&](double x, double y) {
            const Vec2 at = world.apply({x, y});
            return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), 0, 0, color};
        };
        list.quad({texture_},
                  {corner(0, 0), corner(size.width, 0), corner(size.width, size.height), corner(0, size.height)});
    }

private:
    std::vector<std::string>* diary_;
    TextureId texture_;
};

/// A director with a log that fails the test on any error it did not expect.
struct Stage : testing::Test {
    Log log;
    Director director{log};
    DrawList list;
    std::size_t expectedErrors = 0;

    void TearDown() override { EXPECT_EQ(log.errors().size(), expectedErrors) << testing::PrintToString(log.errors()); }

    template <class T = Scene>
    T& show() {
        T& scene = director.replace(std::make_unique<T>());
        director.frame(0, list);
        return scene;
    }
};

} // namespace vz::test
