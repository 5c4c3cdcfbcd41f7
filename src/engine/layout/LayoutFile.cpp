/*
 * Builds a tree of nodes from a layout's JSON. For each entry, addLayoutNodes() has makeNode()
 * choose a maker by type, applies the settings that all types share, adds the node to its parent
 * in the way the parent needs, and then does the same for the children. Makers read just what is
 * special to their type, so setCommon() must run after them. loadLayout() treats the root likewise
 * and adds the timeline last, when the nodes that its tracks name exist.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/armature/Armature.h"
#include "engine/core/Problems.h"
#include "engine/layout/AssetJson.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Progress.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

#include <cstdio>

namespace engine {
namespace {

// The form AssetCache asks for: made from a file name, not needed here, and the JSON. The cache
// shares the parsed JSON, while each load builds new nodes from it.
struct LayoutSource {
    LayoutSource(const std::string&, Json json) : root(std::move(json)) {}

    Json root;
};

/// Each of the two is a number, or a text such as "50%" or "100%-20".
Relative relativeOf(const Json& json) {
    // A plain number is an offset with no share. "50%" gives share 0.5 and offset 0, because the
    // scan stops after the percent sign and leaves the offset alone; "100%-20" gives share 1 and
    // offset -20.
    const auto read = [](const Json& part, float& share, float& offset) {
        offset = numberOf(part);
        std::sscanf(textOf(part).c_str(), "%f%%%f", &share, &offset);
        share /= 100;
    };
    Relative result;
    read(json.at(0), result.share.x, result.offset.x);
    read(json.at(1), result.share.y, result.offset.y);
    return result;
}

// A "textKey" wins over "text". It is looked up while the node is built, so LayoutTexts must be
// filled in before a layout is loaded.
std::string shownTextOf(const Json& json) {
    const auto key = json["textKey"].asString();
    return key ? shared<LayoutTexts>().lookUp(*key) : textOf(json["text"]);
}

// Font, size, horizontal alignment and shadow colour keep the given style's values when absent.
// The box, fit width, vertical alignment and outline don't: they go back to the defaults here.
TextStyle styleOf(const Json& json, TextStyle style = {}) {
    const std::string align = textOf(json["align"]);
    const std::string verticalAlign = textOf(json["verticalAlign"]);
    style.font = textOf(json["font"], style.font);
    style.size = numberOf(json["fontSize"], style.size);
    style.box = sizeOf(json["box"]);
    style.fitWidth = numberOf(json["fitWidth"]);
    if (!align.empty())
        style.align = align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left;
    style.verticalAlign = verticalAlign == "center"   ? VerticalAlign::Center
                          : verticalAlign == "bottom" ? VerticalAlign::Bottom
                                                      : VerticalAlign::Top;
    style.outlineColor = colorOf(json["outline"], colors::black);
    // Naming an outline colour is enough to get an outline, 2 wide unless a width is given.
    style.outlineWidth = numberOf(json["outlineWidth"], json["outline"] ? 2 : 0);
    style.shadowColor = colorOf(json["shadow"], style.shadowColor);
    return style;
}

// Returns the panel with its own type, so that makers can wrap it around create().
template <class T>
T* withPanelLook(T* panel, const Json& json) {
    panel->setBackgroundColor(colorOf(json["fill"], colors::clear));
    if (json["picture"])
        panel->setBackground(textOf(json["picture"]), rectOf(json["insets"]));
    return panel;
}

Node* makePanel(const Json& json) {
    Layout* panel = withPanelLook(create<Layout>(), json);
    // Tests whether the number is there, not its value, so a "stack" of 0 stacks without spacing.
    if (const auto spacing = json["stack"].asFloat())
        panel->setStacked(*spacing);
    return panel;
}

template <class T>
T* makeSprite(const Json& json) {
    T* sprite = create<T>(textOf(json["picture"]));
    sprite->setFlippedX(flagOf(json["flipX"]));
    sprite->setFlippedY(flagOf(json["flipY"]));
    return sprite;
}

Node* makeNineSlice(const Json& json) {
    auto* slice = makeSprite<NineSlice>(json);
    slice->setInsets(rectOf(json["insets"]));
    return slice;
}

Node* makeProgress(const Json& json) {
    auto* progress = makeSprite<Progress>(json);
    progress->setShape(flagOf(json["radial"]) ? Progress::Shape::Radial : Progress::Shape::Bar);
    progress->setPercent(numberOf(json["percent"]));
    return progress;
}

Node* makeImage(const Json& json) {
    auto* image = create<ImageView>(textOf(json["picture"]));
    if (json["insets"])
        image->setNineSlice(rectOf(json["insets"]));
    return image;
}

Node* makeButton(const Json& json) {
    auto* button = create<Button>(textOf(json["picture"]), textOf(json["pressed"]), textOf(json["disabled"]));
    if (json["insets"])
        button->setNineSlice(rectOf(json["insets"]));
    // The title is set up only when there is a text for it, starting from the button's own title
    // style, so an absent font or size keeps the button's.
    if (json["text"] || json["textKey"])
        button->title()->init(shownTextOf(json), styleOf(json, button->title()->style()), colorOf(json["textColor"]));
    return button;
}

Node* makeBitmapText(const Json& json) {
    auto* label = create<BitmapLabel>(shownTextOf(json), textOf(json["font"]));
    label->setLetterSpacing(numberOf(json["letterSpacing"]));
    return label;
}

template <class T>
T* makeScrolling(const Json& json) {
    using enum ScrollView::Direction;
    // The view starts with an empty size; setPlace() gives it the real one later.
    T* view = withPanelLook(create<T>(Size(), flagOf(json["horizontal"]) ? Horizontal : Vertical), json);
    view->setBounce(flagOf(json["bounce"]));
    view->setContentSize(sizeOf(json["contentSize"]));
    return view;
}

Node* makeList(const Json& json) {
    auto* list = makeScrolling<ListView>(json);
    list->setItemMargin(numberOf(json["margin"]));
    list->setGravity(numberOf(json["gravity"]));
    return list;
}

template <class T>
Node* makeField(const Json& json) {
    T* field = withPanelLook(create<T>(), json);
    field->setTextStyle(styleOf(json), colorOf(json["textColor"]));
    // The entry's text becomes the placeholder, not the content of the field.
    field->setPlaceholder(shownTextOf(json));
    field->setMaxLength(json["maxLength"].asInt().value_or(0));
    field->setMasked(flagOf(json["masked"]));
    field->setMultiline(flagOf(json["multiline"]));
    return field;
}

Node* makeArmature(const Json& json) {
    auto* armature = create<Armature>(textOf(json["armature"]));
    // A null armature is passed on, and addLayoutNodes() reports it.
    if (const auto movement = json["play"].asString(); armature && movement)
        armature->play(*movement);
    return armature;
}

Node* makeNode(const Json& json) {
    using Source = const Json&;
    static const std::map<std::string, std::function<Node*(Source)>> kMakers{
        {"node", [](Source) { return create<Node>(); }},
        {"panel", makePanel},
        {"sprite", makeSprite<Sprite>},
        {"nineSlice", makeNineSlice},
        {"progress", makeProgress},
        {"image", makeImage},
        {"text", [](Source node) { return create<Label>(shownTextOf(node), styleOf(node)); }},
        {"bitmapText", makeBitmapText},
        {"button", makeButton},
        {"checkBox", [](Source node) { return create<CheckBox>(textOf(node["picture"]), textOf(node["mark"])); }},
        {"slider",
         [](Source node) {
             return create<Slider>(textOf(node["picture"]), textOf(node["bar"]), textOf(node["knob"]));
         }},
        {"scroll", makeScrolling<ScrollView>},
        {"list", makeList},
        {"pages", [](Source node) { return withPanelLook(create<PageView>(), node); }},
        {"textField", makeField<TextField>},
        {"editBox", makeField<EditBox>},
        {"armature", makeArmature},
        {"particles", [](Source node) { return create<ParticleEmitter>(textOf(node["file"])); }}};
    // Without a "type", an entry with a "picture" is a sprite and any other a plain node. An
    // unknown type gives null.
    const auto maker = kMakers.find(textOf(json["type"], json["picture"] ? "sprite" : "node"));
    return maker == kMakers.end() ? nullptr : maker->second(json);
}

void setPlace(Node& node, const Json& json) {
    Pin pin;
    // A share in either direction pins the whole position to the parent: `["50%", 10]` has share
    // (0.5, 0) and offset (0, 10), and both go into the pin. Without a share the offset is a fixed
    // position.
    if (const Relative at = relativeOf(json["at"]); at.share != Vec2())
        pin.at = at;
    else
        node.setPosition(at.offset);
    if (const Relative size = relativeOf(json["size"]); size.share != Vec2())
        pin.size = size;
    else
        node.setSize(sizeOf(json["size"], node.size()));
    node.setPin(pin);
    node.setAnchor(pairOf(json["anchor"], node.anchor()));
    const Vec2 scale = pairOf(json["scale"], {1, 1});
    node.setScale(scale.x, scale.y);
    node.setRotation(numberOf(json["rotation"]));
    node.setZ(json["z"].asInt().value_or(0));
}

void setCommon(Node& node, const Json& json) {
    // The fallback keeps a name set earlier, as loadLayout() does with the file's name.
    node.setName(textOf(json["name"], node.name()));
    node.setTag(json["tag"].asInt().value_or(Node::kNoTag));
    setPlace(node, json);
    node.setVisible(flagOf(json["visible"], true));
    node.setColor(colorOf(json["color"]));
    // Without an "opacity", the colour's alpha is used: "#ffffff80" gives 128, and no colour at
    // all gives 255.
    node.setOpacity(numberOf(json["opacity"], colorOf(json["color"]).a));
    node.setAdditive(flagOf(json["additive"]));
    node.setTouchEnabled(flagOf(json["touch"], node.isTouchEnabled()));
    // Any text other than "ellipse" clips to the rectangle; without a text the clip is left alone.
    if (const auto clip = json["clip"].asString())
        node.setClip(clip == "ellipse" ? Clip::Ellipse : Clip::Rectangle);
}

// Containers take children through calls of their own. ScrollView is tested after the other two
// because its cast would also match any type derived from it.
void addTo(Node& parent, Node* node) {
    if (auto* pages = dynamic_cast<PageView*>(&parent))
        pages->addPage(node);
    else if (auto* list = dynamic_cast<ListView*>(&parent))
        list->addItem(node);
    else if (auto* scroll = dynamic_cast<ScrollView*>(&parent))
        scroll->content()->add(node);
    else
        parent.add(node);
}

} // namespace

void addLayoutNodes(Node& parent, const Json& nodes, const std::string& file) {
    for (const Json& json : nodes.items()) {
        Node* node = makeNode(json);
        if (!node) {
            reportProblem("\"" + file + "\" has a node that can't be made: \"" + textOf(json["name"]) + '"');
            // The children of a node that can't be made are left out with it, but its siblings are
            // still built.
            continue;
        }
        setCommon(*node, json);
        addTo(parent, node);
        addLayoutNodes(*node, json["children"], file);
    }
}

Layout* loadLayout(const std::string& file) {
    auto* root = create<Layout>();
    root->setName(file);
    if (const auto source = shared<AssetCache<LayoutSource>>().get(file)) {
        // The root takes the same look and common settings as a panel inside the layout.
        setCommon(*withPanelLook(root, source->root), source->root);
        addLayoutNodes(*root, source->root["children"], file);
        if (const Json tracks = source->root["tracks"])
            root->add(create<Timeline>(root, tracks), {.name = std::string(kTimelineName)});
    }
    return root;
}

} // namespace engine
