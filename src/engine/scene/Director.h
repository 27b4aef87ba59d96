#pragma once

#include "core/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace vz {

class DrawList;

/// The stack of scenes, of which the top one is shown, and the frame: time, then drawing, then freeing what was
/// removed. Changes to the stack take effect at the next safe point, never in the middle of a dispatch.
class Director {
public:
    /// The screen is this many design points wide; its height follows from the window's shape.
    static constexpr double DESIGN_WIDTH = 640;

    explicit Director(Log& log, Size windowPixels = {640, 960});
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    void setWindowSize(Size pixels);
    [[nodiscard]] Size designSize() const { return designSize_; }

    /// Shows the scene: on an empty stack, or in place of the top one.
    template <class T>
    T& replace(std::unique_ptr<T> scene) {
        return static_cast<T&>(enqueue(Change::Kind::replace, std::move(scene)));
    }
    /// Shows the scene over the current one, which stays in the stack, paused, until this one goes.
    template <class T>
    T& push(std::unique_ptr<T> scene) {
        return static_cast<T&>(enqueue(Change::Kind::push, std::move(scene)));
    }
    void pop();
    void popToRoot();
    /// What `Scene::close` calls.
    void close(Scene& scene);

    /// The scene on top, or null while the stack is empty.
    [[nodiscard]] Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The scene at the bottom of the stack, or null while the stack is empty.
    [[nodiscard]] Scene* rootScene() const { return stack_.empty() ? nullptr : stack_.front().get(); }
    [[nodiscard]] std::size_t depth() const { return stack_.size(); }
    /// The nodes of all the scenes in the stack, the scenes included.
    [[nodiscard]] std::size_t nodeCount() const;

    /// Advances time: the global timers, then the timers, actions and updates of what is on stage.
    void tick(double seconds);
    /// Writes the running scene into the list.
    void draw(DrawList& list);
    void frame(double seconds, DrawList& list) {
        tick(seconds);
        draw(list);
    }

    /// Where touches and keys come in.
    [[nodiscard]] Input& input() { return input_; }

    /// Timers that run whatever is shown.
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    [[nodiscard]] Log& log() { return log_; }

private:
    friend class Input;
    friend class Node;

    struct Change {
        enum class Kind { push, replace, pop, popToRoot, close } kind;
        std::unique_ptr<Scene> scene;
        const Scene* target = nullptr;
    };

    Scene& enqueue(Change::Kind kind, std::unique_ptr<Scene> scene);
    /// The safe point: applies the changes asked for, with the exits and entries they cause.
    void applyChanges();
    void apply(Change& change);
    void wake(Node& node);
    void bury(std::unique_ptr<Node> node);
    void freeBuried();

    Log& log_;
    Scheduler scheduler_;
    Input input_{*this};
    Size designSize_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Change> changes_;
    std::vector<std::shared_ptr<Node*>> ticking_;
};

} // namespace vz
