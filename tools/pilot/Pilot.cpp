/*
 * Turns one JSON line into input, waiting or a question about the scene, and the outcome into one
 * JSON line. handle() picks the command; a tap on a widget looks its node up with find() and then
 * goes on as a tap on a point. Touches and keys are fed to the engine and followed by a frame, so
 * that each event has its own. Both find() and the "tree" command walk the visible nodes of the
 * running scene, so neither sees a hidden one.
 */
#include "Pilot.h"

#include "engine/input/Input.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextFocus.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace vz {

namespace {

using Json = nlohmann::json;

// The demangler allocates with malloc, hence the deleter std::free. It returns null on failure,
// and the raw type name is then used.
std::string className(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    // The class alone, without its namespaces.
    const std::string name = readable ? readable.get() : typeid(node).name();
    // "vz::Scene" becomes "Scene"; a name without "::" stays whole.
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// Every visible node below and including `node`, in drawing order.
void visible(const Node& node, std::vector<const Node*>& into) {
    // A hidden node ends the walk here, so its children are left out even if they are visible
    // themselves.
    if (!node.isVisible()) return;
    // A parent goes in before its children, so later entries are drawn over earlier ones; find()
    // relies on this.
    into.push_back(&node);
    for (const auto& child : node.children()) visible(*child, into);
}

Json describe(const Node& node) {
    const Rect box = node.worldBox();
    Json facts = {
        {"path", Pilot::pathOf(node)}, {"class", className(node)}, {"rect", {box.x, box.y, box.width, box.height}}};
    // Unset means that the node has no text at all, and the key is left out. An empty text field
    // still reports "text" as "", while an empty picture name is dropped.
    std::optional<std::string> text;
    if (const auto* label = dynamic_cast<const Label*>(&node)) text = label->text();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) text = label->text();
    if (const auto* field = dynamic_cast<const TextField*>(&node)) text = field->text();
    std::optional<std::string> picture;
    if (const auto* image = dynamic_cast<const ImageView*>(&node)) picture = image->picture();
    if (const auto* button = dynamic_cast<const Button*>(&node)) picture = button->picture();
    if (picture && !picture->empty()) facts["picture"] = *picture;
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) facts["percent"] = bar->percent();
    if (const auto* slider = dynamic_cast<const Slider*>(&node)) facts["percent"] = slider->percent();
    if (text || facts.contains("picture")) {
        if (text) facts["text"] = *text;
        const Color3 color = node.color();
        facts["color"] = {color.r, color.g, color.b};
    }
    return facts;
}

// A missing or non-numeric entry throws a JSON exception, which handle() turns into a failed
// answer.
Vec2 pointOf(const Json& pair) {
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

} // namespace

Pilot::Pilot(Engine& engine, Hooks hooks) : engine_(engine), hooks_(std::move(hooks)) {}

std::string Pilot::pathOf(const Node& node) {
    std::string path;
    for (const Node* at = &node; at; at = at->parent()) {
        // Unnamed nodes add nothing: a button "ok" in an unnamed layer of "menu" has the path
        // "menu/ok". An unnamed node itself gets the path of its nearest named ancestor.
        if (at->name().empty()) continue;
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return path;
}

Node* Pilot::find(std::string_view path) const {
    Scene* scene = engine_.director().runningScene();
    if (!scene) return nullptr;
    std::vector<const Node*> nodes;
    visible(*scene, nodes);
    // Backwards through the drawing order, so the first match is the topmost.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const std::string full = pathOf(**node);
        // A partial path must start at a whole name: "ok" fits "menu/ok" but not "menu/book". The
        // size test comes first and keeps the index of the slash in range.
        const bool ends = full == path || (full.size() > path.size() && full.ends_with(path) &&
                                           full[full.size() - path.size() - 1] == '/');
        // The scene was reached through a non-const pointer; only the shared walk added the const.
        if (ends) return const_cast<Node*>(*node);
    }
    return nullptr;
}

void Pilot::wait(double seconds) {
    // Rounds to the nearest frame but runs at least one: 0.2 s gives 12 frames, and 0 s gives 1.
    const auto frames = std::max<long>(1, std::lround(seconds / FRAME));
    for (long frame = 0; frame < frames; ++frame) tick();
}

void Pilot::tick() {
    // Frames take no real time here, so the pictures asked for are decoded before each one, as a phone would have,
    // and the servers on the far side of real sockets get a moment to answer.
    engine_.textures().finishLoads();
    if (engine_.http().pending() > 0)
        engine_.http().wait(IO_MILLISECONDS);
    else
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    // The game's clock moves by exactly one frame, however long the real waiting above took.
    engine_.tick(FRAME);
}

void Pilot::touch(input::Touch::Phase phase, Vec2 point) {
    engine_.feed(input::Touch{phase, 0, point});
    tick();
}

// Press and release fall in separate frames, so a tap takes two.
void Pilot::tap(Vec2 point) {
    touch(input::Touch::Phase::began, point);
    touch(input::Touch::Phase::ended, point);
}

bool Pilot::tap(std::string_view path) {
    const Node* node = find(path);
    if (!node) return false;
    // The touch goes to a point and not to the node itself, so the engine decides what lies under
    // it.
    tap(node->worldBox().center());
    return true;
}

void Pilot::drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 12;
    touch(input::Touch::Phase::began, from);
    // The cast keeps the division from being whole-numbered, which would give 0 until the last
    // step. From (0, 0) to (120, 0) the finger moves 10 points a frame and reaches the end before
    // it lifts, 14 frames in all.
    for (int step = 1; step <= STEPS; ++step) touch(input::Touch::Phase::moved, lerp(from, to, double(step) / STEPS));
    touch(input::Touch::Phase::ended, to);
}

bool Pilot::type(std::string_view text) {
    TextInput* field = engine_.textFocus().target();
    if (!field) return false;
    // The text goes straight to the focused field instead of through feed(), so a field must have
    // been focused first, for example by a tap.
    field->replaceText(text);
    tick();
    return true;
}

void Pilot::press(Key key) {
    engine_.feed(input::KeyPress{key});
    tick();
}

std::string Pilot::handle(std::string_view line) {
    Json answer = {{"ok", true}};
    // Replaces the whole answer, so a failed command carries only "ok" and "error".
    const auto fail = [&answer](std::string error) { answer = {{"ok", false}, {"error", std::move(error)}}; };
    try {
        const Json command = Json::parse(line);
        const std::string what = command.at("do").get<std::string>();
        // For a tap, "widget" is preferred to "at" and "at" to "tile"; a tap with none of them
        // ends as an unknown command.
        if (what == "wait") {
            wait(command.at("seconds").get<double>());
        } else if (what == "tap" && command.contains("widget")) {
            const std::string path = command["widget"].get<std::string>();
            if (!tap(path)) fail("no visible node ends with " + path);
        } else if (what == "tap" && command.contains("at")) {
            tap(pointOf(command["at"]));
        } else if (what == "tap" && command.contains("tile")) {
            // Without the hook no tile has a point, and the answer is the same as for a tile off
            // screen.
            const auto point =
                hooks_.tileOnScreen ? hooks_.tileOnScreen(command["tile"].at(0), command["tile"].at(1)) : std::nullopt;
            if (point)
                tap(*point);
            else
                fail("that tile is not on screen");
        } else if (what == "drag") {
            drag(pointOf(command.at("from")), pointOf(command.at("to")));
        } else if (what == "type") {
            if (!type(command.at("text").get<std::string>())) fail("no field is being edited");
        } else if (what == "key") {
            const std::string key = command.at("key").get<std::string>();
            if (key == "back")
                press(Key::back);
            else if (key == "return")
                press(Key::enter);
            else
                fail("the key is back or return, not " + key);
        } else if (what == "native") {
            // The hook only accepts the text; the frame below gives the game the chance to receive
            // it.
            if (!hooks_.native || !hooks_.native(command.at("text").get<std::string>()))
                fail("no native side listens");
            else
                engine_.tick(FRAME);
        } else if (what == "tree") {
            Scene* scene = engine_.director().runningScene();
            std::vector<const Node*> nodes;
            if (scene) visible(*scene, nodes);
            Json described = Json::array();
            for (const Node* node : nodes) described.push_back(describe(*node));
            answer["scene"] = scene ? className(*scene) : "";
            answer["nodes"] = std::move(described);
        } else if (what == "shot") {
            if (!engine_.saveFrame(command.at("file").get<std::string>())) fail("the frame could not be saved");
        } else if (what == "stats") {
            // Draws first, so that the draw calls counted are those of the scene as it now stands.
            engine_.draw();
            answer["draw_calls"] = engine_.renderer().drawCalls();
            answer["nodes"] = engine_.director().nodeCount();
            answer["errors"] = engine_.log().errors().size();
            answer["missing"] = engine_.log().missing();
        } else {
            fail("unknown command " + what);
        }
    } catch (const Json::exception& error) {
        // Covers unreadable JSON, missing keys and values of the wrong type; other exceptions pass
        // on to the caller.
        fail(std::string("malformed command: ") + error.what());
    }
    return answer.dump();
}

} // namespace vz
