/*
 * Builds node trees from the specs that `LayoutReader` gives, then has the `LayoutRoot` size and
 * place them. The member `build` prepares the root itself, and the free `build` fills it
 * recursively, registering each widget with the root. Positions are only recorded during building;
 * `fitTo` applies them, which is why both loaders end with it.
 */
#include "engine/ui/Layouts.h"

#include "engine/scene/Director.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/WidgetKinds.h"

namespace vz {
namespace {

bool isContainer(std::string_view kind) {
    return kind == "Node" || kind == "Panel" || kind == "ScrollView" || kind == "ListView" || kind == "PageView";
}

/// Sets what every widget has, and makes its children. `path` names the widget in errors.
void build(Node& node, const WidgetSpec& spec, LayoutRoot& root, const WidgetServices& services, bool placed,
           const std::string& path) {
    node.setName(spec.name);
    // Without an anchor in the file, containers hang from their lower left corner and other
    // widgets from their centre.
    node.setAnchor(spec.anchor.value_or(isContainer(spec.kind) ? Vec2{0, 0} : Vec2{0.5, 0.5}));
    node.setScale(spec.scale);
    node.setRotation(spec.rotation);
    node.setVisible(spec.visible);
    node.setOpacity(spec.opacity);
    if (spec.color) node.setColor(*spec.color);
    // Must come before the loop over the children: `fitTo` walks the records in this order and
    // needs a parent's size before it works out the shares of its children.
    root.place(node, spec, placed);
    for (const WidgetSpec& childSpec : spec.children) {
        const std::string childPath = joinPath(path, childSpec.name);
        std::unique_ptr<Node> child;
        // Only the making of the widget is guarded, not the recursion below, so a fault from
        // deeper down passes through with its own path and is not prefixed again at each level.
        try {
            child = makeWidget(childSpec, services);
        } catch (const LayoutFault& fault) {
            throw LayoutFault((childPath.empty() ? "the root" : childPath) + ": " + fault.what(), true);
        }
        Node& made = *child;
        // A parent that places its children itself makes the record drop the position, so `fitTo`
        // will not move the child.
        const bool placedByParent = adoptChild(node, std::move(child), childSpec.z);
        build(made, childSpec, root, services, !placedByParent, childPath);
    }
}

} // namespace

Layouts::Layouts(Log& log, const Director& director, LayoutReader::ReadFile read, const WidgetServices& services)
    : log_(log), director_(director), reader_(log, std::move(read)), services_(services) {}

std::unique_ptr<LayoutRoot> Layouts::loadScene(std::string_view name) {
    std::unique_ptr<LayoutRoot> root = build(name, DESIGN_SIZE);
    root->fitTo(director_.designSize());
    return root;
}

std::unique_ptr<LayoutRoot> Layouts::loadNode(std::string_view name) {
    std::unique_ptr<LayoutRoot> root = build(name, DESIGN_SIZE);
    const Size designed = root->contentSize();
    root->fitTo(designed);
    return root;
}

// On a screen 1136 points high, a node of 600 becomes 600 + 1136 - 960 = 776. The change is added
// to the current height, so each further call adds it again.
void Layouts::stretch(Node& node) const {
    const Size size = node.contentSize();
    node.setContentSize({size.width, size.height + director_.designSize().height - DESIGN_SIZE.height});
}

std::unique_ptr<LayoutRoot> Layouts::build(std::string_view name, Size designSize) {
    auto root = std::make_unique<LayoutRoot>(LayoutReader::pathOf(name));
    const WidgetSpec* spec = reader_.read(name);
    // The reader has already logged the failure, so nothing is reported here.
    if (!spec) return root;
    try {
        if (spec->kind != "Node" && spec->kind != "Panel") throw LayoutFault("the root must be a Node or a Panel");
        setUpPanel(*root, *spec, services_);
        // Qualified because the member `build` hides the free function of the same name.
        vz::build(*root, *spec, *root, services_, false, "");
        // `place` skips the root, so its own size is worked out here, with the design size
        // standing in for a parent.
        if (spec->size)
            root->setContentSize({(*spec->size)[0].of(designSize.width), (*spec->size)[1].of(designSize.height)});
        else
            root->setContentSize(designSize);
    } catch (const LayoutFault& fault) {
        log_.reportMissing(root->file(), fault.what());
        // The half-built tree is dropped, so callers get an empty root and never a partial layout.
        root = std::make_unique<LayoutRoot>(root->file());
    }
    return root;
}

} // namespace vz
