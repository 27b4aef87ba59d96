#include "engine/scene/Director.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <utility>

namespace vz {

Director::Director(Log& log, Size windowPixels) : log_(log), scheduler_(log) {
    setWindowSize(windowPixels);
}

// Scenes are freed without leaving the stage: at the end of the run there is nobody left to tell.
Director::~Director() = default;

void Director::setWindowSize(Size pixels) {
    designSize_ = {DESIGN_WIDTH, pixels.width > 0 ? DESIGN_WIDTH * pixels.height / pixels.width : DESIGN_WIDTH};
    for (const auto& scene : stack_) scene->setContentSize(designSize_);
}

Scene& Director::enqueue(Change::Kind kind, std::unique_ptr<Scene> scene) {
    Scene& queued = *scene;
    queued.joinDirector(this);
    queued.setContentSize(designSize_);
    changes_.push_back({kind, std::move(scene)});
    return queued;
}

void Director::pop() {
    changes_.push_back({Change::Kind::pop});
}

void Director::popToRoot() {
    changes_.push_back({Change::Kind::popToRoot});
}

void Director::close(Scene& scene) {
    scene.closed_ = true;
    changes_.push_back({Change::Kind::close, nullptr, &scene});
}

void Director::applyChanges() {
    // Entering a scene may ask for more changes; they are applied here too, in order.
    while (!changes_.empty()) {
        Scene* before = runningScene();
        std::vector<Change> changes = std::exchange(changes_, {});
        for (Change& change : changes) apply(change);
        Scene* after = runningScene();
        if (after == before) continue;
        if (before && before->isOnStage()) before->exitStage();
        if (after && !after->isOnStage()) after->enterStage();
    }
}

void Director::apply(Change& change) {
    using Kind = Change::Kind;
    const auto popTop = [this] {
        bury(std::move(stack_.back()));
        stack_.pop_back();
    };
    switch (change.kind) {
    case Kind::replace:
    case Kind::push:
        // A scene closed before it was shown never appears.
        if (change.scene->isClosed()) return bury(std::move(change.scene));
        if (change.kind == Kind::replace && !stack_.empty()) popTop();
        stack_.push_back(std::move(change.scene));
        break;
    case Kind::pop:
        if (!stack_.empty()) popTop();
        break;
    case Kind::popToRoot:
        while (stack_.size() > 1) popTop();
        break;
    case Kind::close: {
        const auto place =
            std::ranges::find_if(stack_, [&](const auto& scene) { return scene.get() == change.target; });
        if (place == stack_.end()) break;
        bury(std::move(*place));
        stack_.erase(place);
        break;
    }
    }
}

void Director::wake(Node& node) {
    node.ticking_ = true;
    ticking_.push_back(node.liveness());
}

void Director::bury(std::unique_ptr<Node> node) {
    graveyard_.push_back(std::move(node));
}

void Director::tick(double seconds) {
    applyChanges();
    scheduler_.advance(seconds);
    // What the global timers' handlers asked for (an answer that closes its screen) shows before the nodes move.
    applyChanges();
    // Nodes woken meanwhile lie beyond `count`, and begin with the next frame.
    for (std::size_t index = 0, count = ticking_.size(); index < count; ++index) {
        Node* node = *ticking_[index];
        if (node && node->onStage_) node->tick(seconds);
    }
    std::erase_if(ticking_, [](const auto& entry) {
        Node* node = *entry;
        if (node && node->onStage_ && node->hasWork()) return false;
        if (node) node->ticking_ = false;
        return true;
    });
    applyChanges();
    freeBuried();
}

void Director::freeBuried() {
    // A destructor may remove more; those go too.
    while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

std::size_t Director::nodeCount() const {
    const auto count = [](const auto& self, const Node& node) -> std::size_t {
        std::size_t total = 1;
        for (const auto& child : node.children()) total += self(self, *child);
        return total;
    };
    std::size_t total = 0;
    for (const auto& scene : stack_) total += count(count, *scene);
    return total;
}

void Director::draw(DrawList& list) {
    list.begin(Rect::of(designSize_));
    if (Scene* shown = runningScene()) shown->visit(list, Affine{}, 1);
}

} // namespace vz
