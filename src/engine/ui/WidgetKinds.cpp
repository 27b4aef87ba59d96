#include "engine/ui/WidgetKinds.h"

#include "engine/ui/LayoutValues.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"

#include <map>

namespace vz {
namespace {

using Make = std::unique_ptr<Node> (*)(const WidgetSpec&, const WidgetServices&);

void setUpPanel(Panel& panel, const WidgetSpec& spec) {
    panel.setFill(spec.fill, spec.fillOpacity);
    panel.setClipping(spec.clip);
}

template <class View>
std::unique_ptr<View> scrolling(const WidgetSpec& spec) {
    auto view = std::make_unique<View>();
    if (spec.fill) view->setFill(spec.fill, spec.fillOpacity);
    if constexpr (!std::is_same_v<View, PageView>) view->setDirection(spec.direction);
    view->setBounce(spec.bounce);
    view->setZoomLimits(spec.leastZoom, spec.mostZoom);
    if (spec.innerSize) view->setInnerSize(*spec.innerSize);
    return view;
}

const std::map<std::string_view, Make>& kinds() {
    static const std::map<std::string_view, Make> made = {
        {"Node", [](const WidgetSpec&, const WidgetServices&) { return std::make_unique<Node>(); }},
        {"Panel",
         [](const WidgetSpec& spec, const WidgetServices&) -> std::unique_ptr<Node> {
             auto panel = std::make_unique<Panel>();
             setUpPanel(*panel, spec);
             return panel;
         }},
        {"ScrollView",
         [](const WidgetSpec& spec, const WidgetServices&) -> std::unique_ptr<Node> {
             return scrolling<ScrollView>(spec);
         }},
        {"ListView",
         [](const WidgetSpec& spec, const WidgetServices&) -> std::unique_ptr<Node> {
             auto list = scrolling<ListView>(spec);
             list->setGap(spec.gap);
             return list;
         }},
        {"PageView",
         [](const WidgetSpec& spec, const WidgetServices&) -> std::unique_ptr<Node> {
             return scrolling<PageView>(spec);
         }},
        {"TextField",
         [](const WidgetSpec& spec, const WidgetServices& services) -> std::unique_ptr<Node> {
             auto field = std::make_unique<TextField>(services.focus);
             if (spec.placeholder) field->setPlaceholder(textOf(*spec.placeholder, services));
             field->setMaxLength(spec.maxLength);
             field->setNumeric(spec.numeric);
             if (spec.text) field->setText(textOf(*spec.text, services));
             return field;
         }},
    };
    return made;
}

} // namespace

std::unique_ptr<Node> makeWidget(const WidgetSpec& spec, const WidgetServices& services) {
    const auto found = kinds().find(spec.kind);
    if (found == kinds().end()) throw LayoutFault("no widget kind \"" + spec.kind + "\"");
    return found->second(spec, services);
}

bool adoptChild(Node& parent, std::unique_ptr<Node> child, int zOrder) {
    if (auto* list = dynamic_cast<ListView*>(&parent)) {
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

std::string textOf(const TextSource& source, const WidgetServices& services) {
    if (!source.id) return source.text;
    return services.text ? services.text(*source.id) : std::to_string(*source.id);
}

} // namespace vz
