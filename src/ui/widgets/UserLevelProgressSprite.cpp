/*
 * Draws a progress bar in two forms that share createBar: one takes a ready fraction, the other
 * adds a level label and works out the fraction from two amounts. The second form also spells out
 * both amounts with one picture per character, centred on the bar. createBar must come first,
 * since the other steps use its nodes.
 */
#include "ui/widgets/UserLevelProgressSprite.h"

#include "app/Tr.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float kLevelRoom = 75;
constexpr int kBackgroundTag = 300;
constexpr const char* kExperienceName = "experience";
constexpr const char* kSlashPicture = "user_info_lvl_slash.png";

/// Without sign or exponent, for which there are no pictures: a million or more is written out in whole digits.
std::string plainDigits(double value) {
    // Below 1e-4 the {:g} format would turn to an exponent. Negative, infinite and NaN values also
    // end up as "0".
    if (!std::isfinite(value) || value < 1e-4)
        return "0";
    return value < 1e5 ? fmt::format("{:g}", value) : fmt::format("{:.0f}", value);
}

} // namespace

bool UserLevelProgressSprite::init(int width, float fraction) {
    createBar(width);
    setSize(m_background->size());
    SetLevelPercent(fraction);
    return true;
}

bool UserLevelProgressSprite::init(int width, int level, double current, double next) {
    createBar(width);
    setSize(m_background->size() + Size(kLevelRoom, 0));
    const TextStyle style{.font = localFont(), .size = 28, .fitWidth = kLevelRoom - 5};
    m_level = add(create<Label>("", style, Color(54, 52, 49)),
                  {.at = size().at(anchor::right), .anchor = anchor::right, .name = "level"});
    SetLevelValue(level);
    SetLevelPercent(current, next);
    return true;
}

void UserLevelProgressSprite::createBar(int width) {
    m_background = add(create<NineSlice>("user_lv_bg.png"), {.anchor = anchor::bottomLeft, .tag = kBackgroundTag});
    m_background->setInsets({16, 12, 4, 4});
    m_background->setSize({width, m_background->height()});
    m_fill = m_background->add(create<NineSlice>("user_lv_slider.png"),
                               {.at = {1.5, m_background->height() / 2 - 2}, .anchor = anchor::left, .name = "fill"});
    m_fill->setInsets({13, 10, 4, 4});
}

void UserLevelProgressSprite::SetLevelValue(int level) {
    // The bar alone has no label, so a level is ignored there.
    if (m_level)
        m_level->setText(fmt::format("Lv.{}", level));
}

void UserLevelProgressSprite::SetLevelPercent(float fraction) {
    m_fill->setVisible(fraction != 0 && !std::isnan(fraction));
    // On a background 108 wide, 0.5 gives 50. The fill never gets narrower than its picture, and a
    // fraction above 1 counts as 1.
    const float wanted = std::min(fraction, 1.f) * (m_background->width() - 8);
    m_fill->setSize({std::max(m_fill->frame().size().width, wanted), m_fill->height()});
}

void UserLevelProgressSprite::SetLevelPercent(double current, double next) {
    // 30 of 120 fills a quarter. Reaching or passing the next amount fills the bar; 0 also gives 1
    // here, but the next line hides the fill.
    const double share = current > 0 && current < next ? current / next : 1;
    m_fill->setVisible(current != 0);
    m_fill->setSize({share * (m_background->width() - 3), m_fill->height()});
    showExperience(plainDigits(current) + '/' + plainDigits(next));
}

void UserLevelProgressSprite::showExperience(const std::string& text) {
    const Size cell = picture(kSlashPicture).size();
    // The old row goes first, or each update would draw its characters over the last.
    m_background->removeChild(kExperienceName);
    Node* row = m_background->add(
        create<Node>(), {.at = m_background->size().center(), .anchor = anchor::center, .name = kExperienceName});
    float x = 0;
    for (const char character : text) {
        const std::string image = character == '/' ? kSlashPicture : fmt::format("user_info_lvl_{}.png", character);
        row->add(create<Sprite>(image), {.at = {x, cell.height / 2}, .anchor = anchor::left});
        // Every character advances by the width of the slash picture, so "12/40" takes five such
        // cells.
        x += cell.width;
    }
    // Drawn at its own size: the pictures are narrow enough for the longest value that the badges are given.
    row->setSize({x + 4, cell.height});
}
