#pragma once

#include <functional>
#include <string>

namespace vz {

class Director;
struct WidgetServices;

/// Short notices that need no answer, over everything on the running scene. They keep no state: each is a node
/// of that scene that removes itself, and goes early with the scene.
class Popup {
public:
    static constexpr double OPEN_SECONDS = 0.2;
    static constexpr double TOAST_SECONDS = 2;
    static constexpr double EXP_SECONDS = 1;

    Popup(Director& director, const WidgetServices& widgets) : director_(director), widgets_(widgets) {}

    /// One line, 200 points below the top of the screen, for two seconds. A second toast is drawn over the first.
    void showToast(std::string text);
    /// The experience and power gained, on one strip; `onDone` runs once it is gone, unless its scene went first.
    void expToast(int exp, int power, std::function<void()> onDone = {});

private:
    Director& director_;
    const WidgetServices& widgets_;
};

} // namespace vz
