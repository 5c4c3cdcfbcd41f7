#include "tour/LayoutCheck.h"

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DlgBase.h"

#include <fmt/core.h>

using namespace engine;

namespace tour {
namespace {

/// Less than this many points over an edge, or over each other, is rounding or a glyph's margin.
constexpr float kSlack = 2;
/// Nodes fainter than this are fading in or out.
constexpr float kFaint = 0.1f;
/// Nodes at least this solid hide what lies under them.
constexpr float kOpaque = 0.95f;

/// How much of the node's own colour reaches the screen.
float shownShare(const Node& node) {
    float share = node.opacity() / 255.f;
    for (const Node* at = node.parent(); at; at = at->parent())
        if (at->cascadesOpacity())
            share *= at->opacity() / 255.f;
    return share;
}

std::string pathOf(const Node& node) {
    std::string path;
    for (const Node* at = &node; at && at->parent(); at = at->parent())
        if (!at->name().empty())
            path = path.empty() ? at->name() : at->name() + "/" + path;
    return path.empty() ? "(unnamed)" : path;
}

/// The part of the label's box that its shown lines cover, in its own space.
Rect inkOf(const Label& label) {
    const TextStyle& style = label.style();
    if (style.box.width <= 0 || label.lineCount() == 0)
        return {{}, label.size()};
    const float slack = [](auto alignment) { return static_cast<int>(alignment) / 2.f; }(style.verticalAlign);
    const int shown =
        std::min(label.lineCount(), std::max(1, static_cast<int>(label.height() / label.lineHeight() + 0.2f)));
    const float height = shown * label.lineHeight();
    float widest = 0;
    for (int line = 0; line < shown; ++line)
        widest = std::max(widest, fonts().width(style.font, style.size, label.line(line)));
    const float left = (label.width() - widest) * static_cast<int>(style.align) / 2.f;
    const float top = label.height() - (label.height() - height) * slack;
    return {{left, top - height}, {widest, height}};
}

/// The dialog that the node belongs to, or its scene: what it lies above or under as a whole.
const Node* layerOf(const Node& node) {
    const Node* at = &node;
    while (at->parent() && !dynamic_cast<const DlgBase*>(at) && !dynamic_cast<const BaseDialog*>(at))
        at = at->parent();
    return at;
}

struct Cover {
    const Node* node;
    Rect box;
};

struct Text {
    const Node* node;
    std::string words;
    Rect box;
    /// How many covers were drawn before it.
    std::size_t below;
};

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.maxY() <= outer.maxY() + kSlack;
}

bool overlap(const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    return both.width > kSlack && both.height > std::max(kSlack, std::min(one.height, other.height) / 4);
}

/// Whether the box is cut by a list or a mask: then part of it is meant to be out of sight.
bool isCut(const Node& node, const Rect& box) {
    return node.isClippedAt(box.origin() + Vec2(1, 1)) || node.isClippedAt(Vec2(box.maxX(), box.maxY()) - Vec2(1, 1));
}

class Checker {
public:
    explicit Checker(Scene& scene) : m_window({}, scene.size()) {
        scene.forEachInTree([this](Node& node) { look(node); }, true);
    }

    std::vector<std::string> findings;

private:
    void look(Node& node) {
        if (!node.isShown() || shownShare(node) < kFaint)
            return;
        if (auto* label = dynamic_cast<Label*>(&node); label && !label->text().empty())
            lookAtText(node, label->text(), node.toWorld().apply(inkOf(*label)));
        else if (const auto* digits = dynamic_cast<BitmapLabel*>(&node))
            lookAtText(node, digits->text(), node.worldBox());
        else if ((dynamic_cast<Sprite*>(&node) || dynamic_cast<ImageView*>(&node) ||
                  dynamic_cast<ColorLayer*>(&node)) &&
                 shownShare(node) > kOpaque)
            cover(node);
        if (dynamic_cast<DlgBase*>(&node) || dynamic_cast<BaseDialog*>(&node))
            lookAtDialog(node);
    }

    void lookAtText(const Node& node, const std::string& words, const Rect& box) {
        if (box.width < 1 || box.height < 1 || node.isClippedAt(box.center()) || isCut(node, box))
            return;
        const auto name = [](const Text& text) { return fmt::format("\"{}\" ({})", text.words, pathOf(*text.node)); };
        const Text text{&node, words, box, m_covers.size()};
        if (!within(box, m_window))
            findings.push_back(fmt::format("{} reaches outside the window", name(text)));
        if (const auto* button = dynamic_cast<const Button*>(node.parent())) {
            const Rect sides = button->worldBox();
            if (box.x < sides.x - kSlack || box.maxX() > sides.maxX() + kSlack)
                findings.push_back(fmt::format("{} is wider than its button", name(text)));
        }
        for (const Text& earlier : m_texts)
            if (overlap(earlier.box, box) && !isHidden(earlier, box) && !node.isBelow(earlier.node) &&
                !earlier.node->isBelow(&node) && earlier.words != words)
                findings.push_back(fmt::format("{} lies over {}", name(text), name(earlier)));
        m_texts.push_back(text);
    }

    /// A small picture, such as a badge, a bubble or a card, that hides part of a text of its own screen or dialog
    /// hides what the player must read. Large ones are mostly frames, which are hollow, and a thin one strikes a text
    /// through.
    void cover(const Node& node) {
        const Rect box = node.worldBox();
        for (const Text& text : m_texts)
            if (isSmall(box) && box.height > text.box.height / 3 && overlap(text.box, box) && !within(text.box, box) &&
                layerOf(*text.node) == layerOf(node) && !isHidden(text, text.box.intersection(box)))
                findings.push_back(
                    fmt::format("{} hides part of \"{}\" ({})", pathOf(node), text.words, pathOf(*text.node)));
        m_covers.push_back({&node, box});
    }

    /// Whether pictures drawn after the text hide where the box lies over it. Backgrounds are often drawn in pieces,
    /// so each corner and the middle may be hidden by another.
    bool isHidden(const Text& text, const Rect& box) const {
        const Rect both = text.box.intersection(box);
        const auto later = std::span(m_covers).subspan(text.below);
        return std::ranges::all_of(
            std::initializer_list<Vec2>{both.origin() + Vec2(1, 1), both.center(),
                                        Vec2(both.maxX(), both.maxY()) - Vec2(1, 1), Vec2(both.x + 1, both.maxY() - 1),
                                        Vec2(both.maxX() - 1, both.y + 1)},
            [&](Vec2 point) {
                return std::ranges::any_of(later, [&](const Cover& cover) { return cover.box.contains(point); });
            });
    }

    /// Panels and other large pictures of a dialog must lie within the window; small ones may have wide margins.
    void lookAtDialog(Node& dialog) {
        dialog.forEachInTree(
            [&](Node& node) {
                if (!dynamic_cast<Sprite*>(&node) || !node.isShown() || shownShare(node) < kFaint)
                    return;
                const Rect box = node.worldBox();
                if (!isSmall(box) && !within(box, m_window) && !within(m_window, box) && !isCut(node, box))
                    findings.push_back(fmt::format("the dialog's {} leaves the window ({:.0f}, {:.0f} to {:.0f}, "
                                                   "{:.0f})",
                                                   pathOf(node), box.x, box.y, box.maxX(), box.maxY()));
            },
            true);
    }

    bool isSmall(const Rect& box) const { return box.width < m_window.width / 3 && box.height < m_window.height / 3; }

    Rect m_window;
    std::vector<Text> m_texts;
    /// The boxes of opaque pictures, in the order drawn.
    std::vector<Cover> m_covers;
};

} // namespace

std::vector<std::string> layoutFindings(Scene& scene) {
    return Checker(scene).findings;
}

} // namespace tour
