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

#include <optional>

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

/// The first of the node and those that hold it for which the test holds; null when there is none.
const Node* firstUpward(const Node* from, const auto& test) {
    for (const Node* at = from; at; at = at->parent())
        if (test(*at))
            return at;
    return nullptr;
}

/// Whether it moves now, on its own or with what holds it, so that it passes over other things only for a moment.
bool isMoving(const Node& node) {
    return firstUpward(&node, [](const Node& at) { return at.hasActions() || dynamic_cast<const Armature*>(&at); }) !=
           nullptr;
}

/// The dialog that the node belongs to; null for what lies on the screen itself.
const Node* dialogOf(const Node& node) {
    return firstUpward(&node, [](const Node& at) {
        return dynamic_cast<const DlgBase*>(&at) || dynamic_cast<const BaseDialog*>(&at);
    });
}

/// What holds the node on its scene.
const Node& topOf(const Node& node) {
    const Node* at = &node;
    while (at->parent() && at->parent()->parent())
        at = at->parent();
    return *at;
}

/// The table's seat box that holds the node, named "SeatView" and its position; null elsewhere.
const Node* seatOf(const Node& node) {
    return firstUpward(node.parent(), [](const Node& at) { return at.name().starts_with("SeatView"); });
}

/// Whether it changes now, or is held by something that does: what only waits lies still.
bool isChanging(const Node& node) {
    return firstUpward(&node, [](const Node& at) { return at.isChanging() || dynamic_cast<const Armature*>(&at); }) !=
           nullptr;
}

/// Where it draws: a text's lines, or the pictures that it is made of.
Rect inkOf(Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return node.toWorld().apply(label->inkBox());
    std::optional<Rect> ink;
    node.forEachInTree(
        [&](Node& part) {
            if (!dynamic_cast<Sprite*>(&part))
                return;
            const Rect box = part.worldBox();
            ink = ink ? ink->united(box) : box;
        },
        true);
    return ink.value_or(node.worldBox());
}

bool isCloseButton(const Node& node) {
    return dynamic_cast<const Button*>(&node) && (node.name() == "close" || node.name() == "Button_close");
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
        lookAtSeats();
        lookAtCloseButtons();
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

    /// What must stay in sight, and how many covers were drawn before it.
    struct Part {
        Node* node;
        Rect box;
        std::size_t below;
    };

    /// An opaque picture as drawn.
    struct Cover {
        Node* node;
        Rect box;
    };

    void look(Node& node) {
        if (!node.isShown() || shownShare(node) < kFaint)
            return;
        if ((node.name() == "HeadImg" || node.name() == "NameText") && seatOf(node))
            m_seatParts.push_back({&node, clipped(node, inkOf(node)), m_covers.size()});
        if (isCloseButton(node) && dialogOf(node))
            m_closeButtons.push_back({&node, clipped(node, inkOf(node)), m_covers.size()});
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
        m_covers.push_back({&node, box});
    }

    /// A seat's head and name stay in sight of the table's own pictures: a bubble, a strip or a card that stays over
    /// them hides who plays there. Panels and dialogs opened over the table, each a layer of its own, may cover them,
    /// and so may what passes by for a moment.
    void lookAtSeats() {
        for (const Part& part : m_seatParts) {
            const Node& table = topOf(*part.node);
            const auto isTables = [&](const Node& cover) {
                const Node& top = topOf(cover);
                return &top == &table || !dynamic_cast<const Layer*>(&top);
            };
            lookOver(
                part, seatOf(*part.node), "lies over",
                [&](const Node& cover) { return !isTables(cover) && !isChanging(cover); },
                [&](const Node& cover) { return isTables(cover) && !isChanging(cover); });
        }
    }

    /// A dialog's close button is the player's way out: another dialog that covers part of it leaves two ways out in
    /// one place, or half of one.
    void lookAtCloseButtons() {
        for (const Part& part : m_closeButtons) {
            const auto isStill = [](const Node& cover) { return !isMoving(cover); };
            lookOver(part, part.node, "of another dialog covers the close button", isStill, [&](const Node& cover) {
                const Node* other = dialogOf(cover);
                return other && other != dialogOf(*part.node) && isStill(cover);
            });
        }
    }

    using Test = std::function<bool(const Node&)>;

    /// Suspects the pictures drawn after the part, outside its owner, that lie over it, unless those that `hide` it
    /// cover it whole.
    void lookOver(const Part& part, const Node* owner, std::string_view relation, const Test& hides,
                  const Test& counts) {
        const auto later = std::span(m_covers).subspan(part.below);
        const auto outside = [&](const Cover& cover) { return cover.node != owner && !cover.node->isBelow(owner); };
        if (part.box.width < 1 || part.box.height < 1 ||
            isHiddenBy(later, part.box, [&](const Cover& cover) { return outside(cover) && hides(*cover.node); }))
            return;
        for (const Cover& cover : later)
            if (outside(cover) && overlap(part.box, cover.box) && counts(*cover.node))
                m_suspects.push_back({cover.node, part.box.intersection(cover.box),
                                      fmt::format("{} {} {}", pathOf(*cover.node), relation, pathOf(*part.node))});
    }

    /// Whether pictures drawn after the text hide where the box lies over it.
    bool isHidden(const Text& text, const Rect& box) const {
        return isHiddenBy(std::span(m_covers).subspan(text.below), text.box.intersection(box),
                          [](const Cover&) { return true; });
    }

    /// Whether those of the covers that count hide the box. Backgrounds are often drawn in pieces, so each corner and
    /// the middle may be hidden by another.
    static bool isHiddenBy(std::span<const Cover> covers, const Rect& box,
                           const std::function<bool(const Cover&)>& counts) {
        return std::ranges::all_of(std::initializer_list<Vec2>{box.origin() + Vec2(1, 1), box.center(),
                                                               Vec2(box.maxX(), box.maxY()) - Vec2(1, 1),
                                                               Vec2(box.x + 1, box.maxY() - 1),
                                                               Vec2(box.maxX() - 1, box.y + 1)},
                                   [&](Vec2 point) {
                                       return std::ranges::any_of(covers, [&](const Cover& cover) {
                                           return cover.box.contains(point) && counts(cover);
                                       });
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
    /// The opaque pictures, in the order drawn.
    std::vector<Cover> m_covers;
    std::vector<Part> m_seatParts;
    std::vector<Part> m_closeButtons;
    std::vector<Suspect> m_suspects;
};

} // namespace

std::vector<std::string> layoutFindings(Scene& scene, const std::function<Image()>& draw) {
    return Checker(scene, draw).findings;
}

} // namespace tour
