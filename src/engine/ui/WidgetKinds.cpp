/*
 * Builds widgets from their layout specs. `makeWidget` looks the kind up in a table of plain
 * functions, each of which makes one node and copies to it the parts of the spec it understands.
 * Panels, scroll views and text fields share `setUpPanel`. `adoptChild` then puts a child where
 * its parent's type wants it, and faults in the layout are thrown as `LayoutFault`.
 */
#include "engine/ui/WidgetKinds.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

#include <map>

namespace vz {
namespace {

using Make = std::unique_ptr<Node> (*)(const WidgetSpec&, const WidgetServices&);

// No slices gives no insets, which is not the same as insets of 0. The four numbers are read in
// the order left, right, top, bottom.
std::optional<NineSlice::Insets> insetsOf(const WidgetSpec& spec) {
    if (!spec.slices) return std::nullopt;
    const auto [left, right, top, bottom] = *spec.slices;
    return NineSlice::Insets{left, right, top, bottom};
}

// What the scrolling kinds have in common. It returns the exact type, so that a caller can go on
// to set what that kind alone has, as the list does with its gap.
template <class View>
std::unique_ptr<View> scrolling(const WidgetSpec& spec, const WidgetServices& services) {
    auto view = std::make_unique<View>();
    // Comes first, because it sets the clipping from the spec and would undo the line below.
    setUpPanel(*view, spec, services);
    // A scroll view clips whatever its layout says: what lies outside its view must not show.
    view->setClipping(true);
    // The layout's direction is not passed to a page view; the test at compile time leaves the
    // call out for that type.
    if constexpr (!std::is_same_v<View, PageView>) view->setDirection(spec.direction);
    view->setBounce(spec.bounce);
    view->setZoomLimits(spec.leastZoom, spec.mostZoom);
    if (spec.innerSize) view->setInnerSize(*spec.innerSize);
    return view;
}

std::unique_ptr<Node> node(const WidgetSpec&, const WidgetServices&) {
    return std::make_unique<Node>();
}

std::unique_ptr<Node> panel(const WidgetSpec& spec, const WidgetServices& services) {
    auto made = std::make_unique<Panel>();
    setUpPanel(*made, spec, services);
    return made;
}

/// Whatever shows text needs a font, which the theme's style for its kind usually gives.
const FontSpec& fontOf(const WidgetSpec& spec) {
    if (spec.font.file.empty()) throw LayoutFault("a " + spec.kind + " needs a \"font\"");
    return spec.font;
}

std::unique_ptr<Node> text(const WidgetSpec& spec, const WidgetServices& services) {
    // The box width is still 0 here, so the text is fitted only once `setBoxWidth` is called.
    auto made = std::make_unique<TextBox>(services.fonts, fontOf(spec), spec.text ? textOf(*spec.text, services) : "");
    made->setAlign(spec.align);
    made->setWrap(spec.wrap);
    return made;
}

std::unique_ptr<Node> image(const WidgetSpec& spec, const WidgetServices& services) {
    auto made = std::make_unique<ImageView>(services);
    made->setPicture(spec.picture, insetsOf(spec));
    return made;
}

std::unique_ptr<Node> button(const WidgetSpec& spec, const WidgetServices& services) {
    auto made = std::make_unique<Button>(services);
    made->setPictures(spec.picture, spec.pressedPicture, spec.disabledPicture, insetsOf(spec));
    // The font is asked for only along with a title, so a button of pictures alone needs none.
    if (spec.text) made->setTitle(textOf(*spec.text, services), fontOf(spec));
    made->setEnabled(spec.enabled);
    return made;
}

std::unique_ptr<Node> progressBar(const WidgetSpec& spec, const WidgetServices& services) {
    auto made = std::make_unique<ProgressBar>(services);
    made->setPictures(spec.picture, spec.barPicture, insetsOf(spec));
    made->setPercent(spec.percent);
    return made;
}

std::unique_ptr<Node> slider(const WidgetSpec& spec, const WidgetServices& services) {
    auto made = std::make_unique<Slider>(services);
    made->setPictures(spec.picture, spec.barPicture, spec.thumbPicture, insetsOf(spec));
    // The percent can serve as the value because a new slider runs from 0 to 100 without steps. A
    // later `setRange` keeps the value, not the share: 50 under ends 0 and 10 becomes 10.
    made->setValue(spec.percent);
    made->setEnabled(spec.enabled);
    return made;
}

std::unique_ptr<Node> textField(const WidgetSpec& spec, const WidgetServices& services) {
    auto made = std::make_unique<TextField>(services.focus);
    setUpPanel(*made, spec, services);
    // Repeated after `setUpPanel`, which has just replaced the constructor's clipping with the
    // spec's.
    made->setClipping(true);
    made->setFont(services.fonts, fontOf(spec));
    if (spec.placeholder) made->setPlaceholder(textOf(*spec.placeholder, services));
    made->setMaxLength(spec.maxLength);
    made->setNumeric(spec.numeric);
    // Set last, so that both rules are in force. With a limit of 3, "1a2b3" becomes "123"; were
    // the numeric mode switched on afterwards, the limit would first cut it to "1a2" and leave
    // "12".
    if (spec.text) made->setText(textOf(*spec.text, services));
    return made;
}

// Built once, at the first call. The keys may be views because they point at literals, which live
// as long as the program. The lambdas wrap `scrolling` since its return type differs from that of
// `Make`; capturing nothing, they turn into plain function pointers.
const std::map<std::string_view, Make>& kinds() {
    static const std::map<std::string_view, Make> made = {
        {"Node", node},
        {"Panel", panel},
        {"Text", text},
        {"Image", image},
        {"Button", button},
        {"ProgressBar", progressBar},
        {"Slider", slider},
        {"ScrollView",
         [](const WidgetSpec& spec, const WidgetServices& services) -> std::unique_ptr<Node> {
             return scrolling<ScrollView>(spec, services);
         }},
        {"ListView",
         [](const WidgetSpec& spec, const WidgetServices& services) -> std::unique_ptr<Node> {
             auto list = scrolling<ListView>(spec, services);
             list->setGap(spec.gap);
             return list;
         }},
        {"PageView",
         [](const WidgetSpec& spec, const WidgetServices& services) -> std::unique_ptr<Node> {
             return scrolling<PageView>(spec, services);
         }},
        {"TextField", textField},
    };
    return made;
}

} // namespace

std::unique_ptr<Node> makeWidget(const WidgetSpec& spec, const WidgetServices& services) {
    const auto found = kinds().find(spec.kind);
    if (found == kinds().end()) throw LayoutFault("no widget kind \"" + spec.kind + "\"");
    return found->second(spec, services);
}

void setUpPanel(Panel& panel, const WidgetSpec& spec, const WidgetServices& services) {
    panel.setFill(spec.fill, spec.fillOpacity);
    panel.setClipping(spec.clip);
    // An empty picture name leaves the background as it was.
    if (!spec.picture.empty()) panel.setBackground(services, spec.picture, insetsOf(spec));
}

// Returns true when a list or page view took the child by its own method, and false when it was
// simply added to a node or a scroll view's container. The child is handed over in each case.
bool adoptChild(Node& parent, std::unique_ptr<Node> child, int zOrder) {
    // Lists and pages are asked before the plain scroll view: one that is also a `ScrollView`
    // would otherwise get the child straight into its container, past `pushBack` or `addPage`.
    if (auto* list = dynamic_cast<ListView*>(&parent)) {
        // `pushBack` takes no order, so it is set on the child beforehand. Pages are added without
        // one.
        child->setZOrder(zOrder);
        list->pushBack(std::move(child));
        return true;
    }
    if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        pages->addPage(std::move(child));
        return true;
    }
    if (auto* view = dynamic_cast<ScrollView*>(&parent)) {
        view->container().addChild(std::move(child), zOrder);
        return false;
    }
    parent.addChild(std::move(child), zOrder);
    return false;
}

// Literal text is used as it is. An id goes through the text service, and without one it shows as
// its number, so 1204 reads "1204".
std::string textOf(const TextSource& source, const WidgetServices& services) {
    if (!source.id) return source.text;
    return services.text ? services.text(*source.id) : std::to_string(*source.id);
}

} // namespace vz
