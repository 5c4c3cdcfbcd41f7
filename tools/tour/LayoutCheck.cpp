#include "tour/LayoutCheck.h"

#include "engine/armature/Armature.h"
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

/// The dialog or layer that the node belongs to, or its scene: what lies above or under others as a whole.
const Node* layerOf(const Node& node) {
    const Node* at = &node;
    while (at->parent() && !dynamic_cast<const Layer*>(at))
        at = at->parent();
    return at;
}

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

/// The part of the box that the node's clipping ancestors let through.
Rect clipped(const Node& node, Rect box) {
    for (const Node* at = node.parent(); at; at = at->parent())
        if (at->clip() != Clip::None)
            box = box.intersection(at->worldBox());
    return box;
}

/// Whether it moves now, on its own or with what holds it, so that it passes over other things only for a moment.
bool isMoving(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (at->hasActions() || dynamic_cast<const Armature*>(at))
            return true;
    return false;
}

/// Whether the box is cut by a list or a mask: then part of it is meant to be out of sight.
bool isCut(const Node& node, const Rect& box) {
    return node.isClippedAt(box.origin() + Vec2(1, 1)) || node.isClippedAt(Vec2(box.maxX(), box.maxY()) - Vec2(1, 1));
}

/// Whether the two pictures differ anywhere in the rectangle, in points from the bottom left.
bool differ(const Image& one, const Image& other, const Rect& points, float windowHeight) {
    // Less is a soft shadow or the faint tip of a glow.
    constexpr int kShade = 48;
    const float scale = one.height() / windowHeight;
    const int left = std::max(0, static_cast<int>(std::floor(points.x * scale)));
    const int right = std::min(one.width(), static_cast<int>(std::ceil(points.maxX() * scale)));
    const int top = std::max(0, static_cast<int>(std::floor(one.height() - points.maxY() * scale)));
    const int bottom = std::min(one.height(), static_cast<int>(std::ceil(one.height() - points.y * scale)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Color a = one.at(x, y), b = other.at(x, y);
            if (std::abs(a.r - b.r) > kShade || std::abs(a.g - b.g) > kShade || std::abs(a.b - b.b) > kShade)
                return true;
        }
    return false;
}

class Checker {
public:
    Checker(Scene& scene, const std::function<Image()>& draw) : m_window({}, scene.size()) {
        scene.forEachInTree([this](Node& node) { look(node); }, true);
        confirm(draw);
    }

    std::vector<std::string> findings;

private:
    /// A picture that may lie where it must not: a finding if it draws in the region.
    struct Suspect {
        Node* node;
        Rect region;
        std::string finding;
    };

    void look(Node& node) {
        if (!node.isShown() || shownShare(node) < kFaint)
            return;
        if (auto* label = dynamic_cast<Label*>(&node);
            label && label->text().find_first_not_of(" \n") != std::string::npos)
            lookAtText(node, label->text(), node.toWorld().apply(label->inkBox()));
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

    /// A picture of the text's own screen or dialog drawn over part of it, such as a badge, a bubble or a card, hides
    /// what the player must read, unless it passes by for a moment or strikes the text through. Whether it draws
    /// there, and is not a hollow frame or a clear margin, the pixels tell.
    void cover(Node& node) {
        const Rect box = clipped(node, node.worldBox());
        if (!isMoving(node))
            for (const Text& text : m_texts)
                if (box.height > text.box.height / 3 && overlap(text.box, box) && !within(text.box, box) &&
                    layerOf(*text.node) == layerOf(node) && !isHidden(text, text.box.intersection(box)))
                    m_suspects.push_back(
                        {&node, text.box.intersection(box),
                         fmt::format("{} hides part of \"{}\" ({})", pathOf(node), text.words, pathOf(*text.node))});
        m_covers.push_back(box);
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
                return std::ranges::any_of(later, [&](const Rect& cover) { return cover.contains(point); });
            });
    }

    /// A dialog's pictures lie within the window: one that draws on the window's edge, where its box crosses it, is
    /// cut there. Small ones, such as the leaves on a frame's corners, are ornaments that may reach past it.
    void lookAtDialog(Node& dialog) {
        dialog.forEachInTree(
            [&](Node& node) {
                if (!dynamic_cast<Sprite*>(&node) || !node.isShown() || shownShare(node) < kFaint || isMoving(node))
                    return;
                const Rect box = clipped(node, node.worldBox());
                const bool ornament = box.width < m_window.width / 4 && box.height < m_window.height / 4;
                if (ornament || within(box, m_window) || within(m_window, box))
                    return;
                const auto suspect = [&](const Rect& edge) {
                    m_suspects.push_back({&node, edge.intersection(box),
                                          fmt::format("the dialog's {} is cut by the window's edge", pathOf(node))});
                };
                if (box.x < -kSlack)
                    suspect({0, 0, 1, m_window.height});
                if (box.maxX() > m_window.maxX() + kSlack)
                    suspect({m_window.maxX() - 1, 0, 1, m_window.height});
                if (box.y < -kSlack)
                    suspect({0, 0, m_window.width, 1});
                if (box.maxY() > m_window.maxY() + kSlack)
                    suspect({0, m_window.maxY() - 1, m_window.width, 1});
            },
            true);
    }

    /// Draws the screen once without each suspect, and keeps the findings of those that draw in their region.
    void confirm(const std::function<Image()>& draw) {
        if (m_suspects.empty())
            return;
        const Image picture = draw();
        std::set<std::string> found;
        for (const Suspect& suspect : m_suspects) {
            if (found.contains(suspect.finding) || suspect.region.size().isEmpty())
                continue;
            suspect.node->setVisible(false);
            const Image without = draw();
            suspect.node->setVisible(true);
            if (differ(picture, without, suspect.region, m_window.height))
                found.insert(suspect.finding);
        }
        findings.insert(findings.end(), found.begin(), found.end());
    }

    Rect m_window;
    std::vector<Text> m_texts;
    /// The boxes of opaque pictures, in the order drawn.
    std::vector<Rect> m_covers;
    std::vector<Suspect> m_suspects;
};

} // namespace

std::vector<std::string> layoutFindings(Scene& scene, const std::function<Image()>& draw) {
    return Checker(scene, draw).findings;
}

} // namespace tour
