/*
 * Builds the node tree of the wheel dialog: a panel with the wheel, the award board with its
 * ticker and title, and a board with two shortcut buttons and the texts beside them. Parts are
 * found again by tag, so initUI adds the wheel and the award board before createDescAndTitle,
 * which measures both through descRoom. Helpers such as makeWheelGroup and layOutTimesTexts also
 * serve WheelOfLove2016Dlg, whose overrides of createBigWheel, createDescBoard and
 * updateStatistDesc are called from within them.
 */
#include "activity/wheel/WheelAwardItem.h"
#include "activity/wheel/WheelDlg.h"
#include "activity/wheel/scrollRanking.h"
#include "app/DeviceResolution.h"
#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "engine/render/Display.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

#include <numbers>

using namespace engine;

namespace {

constexpr Size kPanelSize{760, 513};
constexpr const char* kLook = "wheel_of_upoint_";
constexpr int kSectorCount = 8;
constexpr float kSpotRadius = 76;
constexpr int kSpotZ = 23;
constexpr float kDescFontSize = 21;
constexpr float kDescLeft = 3;

Vec2 onRing(Vec2 centre, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return centre + Vec2(kSpotRadius * std::cos(radians), kSpotRadius * std::sin(radians));
}

ButtonEx* makePictureButton(const std::string& prefix, const std::string& suffix) {
    return create<ButtonEx>(prefix + "_normal" + suffix, prefix + "_press" + suffix, prefix + "_disable" + suffix);
}

} // namespace

void WheelDlg::initUI() {
    Node* panel = container->add(
        create<Node>(), {.at = {0, -50}, .anchor = {0, 0}, .size = kPanelSize, .z = kPanelZ, .tag = kPanelTag});
    panel->add(createWheel(),
               {.at = {120, kPanelSize.height / 2 + 80}, .anchor = anchor::center, .z = 2, .tag = kWheelGroupTag});
    panel->add(createAwardDetailBoard(), {.at = {10, 30}, .anchor = {0, 0}, .size = kPanelSize, .tag = kAwardBoardTag});
    // Has to come after the other two: descRoom needs the wheel group and the award frame to be in
    // the panel already.
    panel->add(createDescAndTitle(kPanelSize), {.at = {0, 0}, .anchor = {0, 0}, .z = 2, .tag = kDescGroupTag});
    runButtonCircleAction(true);
}

// The background picture is one half of the wheel, so the group is twice as wide and its centre
// lies on that picture's edge. createBigWheel is virtual, which lets a subclass supply its own
// disc.
Node* WheelDlg::makeWheelGroup(const std::string& look, float arrowRise) {
    const Size half = create<Sprite>(look + "bg_wheel_bg.png")->size();
    const Vec2 centre(half.width, half.height / 2);
    Node* group = create<Node>();
    group->setSize({2 * half.width, half.height});
    group->add(createBigWheel(group, half), {.at = centre, .anchor = anchor::center, .z = 15});
    // Anchored at its bottom, so arrowRise is the distance from the wheel's centre to the arrow's
    // lower end.
    group->add(create<Sprite>(look + "arrow.png"),
               {.at = {half.width + 2, centre.y + arrowRise}, .anchor = anchor::bottom, .z = 19, .tag = kArrowTag});

    ButtonEx* start = makePictureButton(look + "start_button", ".png");
    start->setCallBack([this](Node*) { onStartClicked(); });
    group->add(start, {.at = centre, .anchor = anchor::center, .z = 23, .tag = kStartTag, .name = "wheel_start"});
    // Covers the live button (z 23) while no turns are left: a count of 0 shows it, 1 or more
    // hides it.
    group->add(create<Sprite>(look + "start_button_disable.png"),
               {.at = centre, .anchor = anchor::center, .z = 24, .tag = kGreyStartTag, .hidden = m_config.count >= 1});
    group->add(create<Sprite>(look + "bg_wheel.png"), {.at = centre, .anchor = anchor::center, .z = 20});

    m_leftTimesLabel =
        group->add(create<Label>("0", localFont(), 20, Color{252, 246, 148}), {.at = centre - Vec2(0, 30),
                                                                               .anchor = anchor::bottom,
                                                                               .z = 25,
                                                                               .tag = kLeftTimesTag,
                                                                               .name = "wheel_left_times"});
    updateLeftTimes(m_config.count);
    setUpdating(true);
    return group;
}

Node* WheelDlg::createWheel() {
    constexpr float kArrowRise = 50;
    Node* group = makeWheelGroup(kLook, kArrowRise);
    auto* start = group->child<ButtonEx>(kStartTag);
    const Vec2 centre = start->position();
    // Each button state has its own render node, so face and caption are added to all three; the
    // state word completes the file name.
    for (const auto& [look, state] :
         {std::pair(start->getNormalRender(), "normal"), std::pair(start->getSelectedRender(), "press"),
          std::pair(start->getDisabledRender(), "disable")}) {
        const Vec2 middle = start->size().center();
        look->add(create<Sprite>(fmt::format("{}start_button_{}.png", kLook, state)), {.at = middle});
        look->add(create<Sprite>(fmt::format("{}start_label_{}.png", kLook, state)),
                  {.at = middle, .anchor = anchor::bottom});
    }
    group->add(
        create<Sprite>(std::string(kLook) + "start_label_disable.png"),
        {.at = centre, .anchor = anchor::bottom, .z = 24, .tag = kGreyStartLabelTag, .hidden = m_config.count >= 1});

    const Vec2 ringCentre = centre + Vec2(1, 0);
    group->add(createBtnNormalSpots(group->size()),
               {.at = ringCentre, .anchor = anchor::center, .z = kSpotZ, .tag = kNormalSpotsTag});
    // Same size and centre as the ring before, so the light with tag i lies exactly on the plain
    // spot with tag i.
    group->add(createBtnLightSpots(group->size()),
               {.at = ringCentre, .anchor = anchor::center, .z = kSpotZ, .tag = kLightSpotsTag});
    return group;
}

// The background halves go into the group and the wheel halves into the disc, so a rotation of the
// disc leaves the background still. The caller has to add the returned disc to the group.
Node* WheelDlg::makeDisc(Node* group, Size half, const std::string& look) {
    const Vec2 centre(half.width, half.height / 2);
    Node* disc = create<Node>();
    disc->setSize({2 * half.width, half.height});
    disc->setTag(kDiscTag);
    disc->setName("wheel_disc");

    // On 4:3 screens the mirrored half moves one point left, so that the halves overlap at the
    // centre line instead of just meeting.
    const float seam = GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3 ? 1 : 0;
    group->add(create<Sprite>(look + "bg_wheel_bg.png"), {.at = centre, .anchor = anchor::right});
    group->add(create<Sprite>(look + "bg_wheel_bg.png"), {.at = centre - Vec2(seam, 0), .anchor = anchor::left})
        ->setFlippedX(true);
    disc->add(create<Sprite>(look + "big_wheel_left.png"), {.at = centre, .anchor = anchor::right});
    disc->add(create<Sprite>(look + "big_wheel_left.png"), {.at = centre, .anchor = anchor::right})->setRotation(180);
    return disc;
}

Node* WheelDlg::createBigWheel(Node* group, Size half) {
    Node* disc = makeDisc(group, half, kLook);
    disc->add(create<Sprite>(std::string(kLook) + "big_wheel_mid.png"),
              {.at = {half.width, half.height / 2}, .anchor = anchor::center});
    initWheelAward(disc);
    return disc;
}

Node* WheelDlg::createBtnNormalSpots(Size size) {
    constexpr int kSpots = 37;
    Node* ring = create<Node>();
    ring->setSize(size);
    for (int i = 0; i < kSpots; ++i)
        ring->add(create<Sprite>("wheel_of_upoint_spot_light_6.png"),
                  {.at = onRing(size.center(), i * 10.f), .anchor = anchor::center, .tag = i});
    return ring;
}

// Two trails of five lights on opposite sides: tags 0 to 4 from 0 degrees on, 18 to 22 from 180
// degrees on. Within a trail the pictures run from 1 to 5.
Node* WheelDlg::createBtnLightSpots(Size size) {
    constexpr int kTrail = 5;
    constexpr int kOppositeStart = 18;
    Node* ring = create<Node>();
    ring->setSize(size);
    for (const int first : {0, kOppositeStart})
        for (int k = 0; k < kTrail; ++k) {
            const int i = first + k;
            auto* light = ring->add(create<Sprite>(fmt::format("wheel_of_upoint_spot_light_{}.png", k + 1)),
                                    {.at = onRing(size.center(), i * 10.f), .anchor = anchor::center, .tag = i});
            light->setRotation(i * 10.f);
        }
    return ring;
}

void WheelDlg::initWheelAward(Node* disc) {
    // The centre of a disc of 588 x 588 points.
    placeSectorLabels(disc, {294, 294});
}

// Sector i does not show conf[i]: index starts at 1 and is advanced before use, so with eight
// awards sectors 0 to 7 show entries 2, 3, 4, 5, 6, 7, 0, 1. A lookup by sector tag has to allow
// for this shift.
void WheelDlg::placeSectorLabels(Node* disc, Vec2 centre) {
    const float radius = disc->width() * 17 / 48;
    const int sectors = static_cast<int>(m_config.conf.size());
    for (int i = 0, index = 1; i < sectors; ++i) {
        index = (index + 1) % kSectorCount;
        // Keeps conf[index] within a list shorter than eight; an empty list never enters the loop.
        if (index >= sectors)
            break;
        // Sector 0 is centred at 67.5 degrees, each next one 45 degrees less. The rotation below
        // is 90 degrees minus this angle, 22.5 and then 67.5, so that the labels' tops point
        // outwards.
        const float angle = 3 * std::numbers::pi_v<float> / 8 - i * std::numbers::pi_v<float> / 4;
        disc->add(WheelAwardItem::create(m_config.conf[index]),
                  {.at = centre + Vec2(radius * std::cos(angle), radius * std::sin(angle)),
                   .anchor = anchor::center,
                   .tag = kFirstSectorTag + i})
            ->setRotation(45.f * i + 22.5f);
    }
}

// The empty frame is anchored at its top right corner, so its position is that corner, and
// descRoom takes its x as the right limit for the texts.
Node* WheelDlg::createAwardDetailBoard() {
    constexpr Size kTickerPanel{kPanelSize.width / 2 + 50, 253};
    Node* board = create<Node>();
    Node* frame = board->add(create<NineSlice>(), {.at = {kPanelSize.width, kPanelSize.height},
                                                   .anchor = {1, 1},
                                                   .size = kPanelSize,
                                                   .z = -15,
                                                   .tag = kAwardFrameTag});
    Node* panel = frame->add(create<NineSlice>("wheel_of_upoint_right_buttom.png", kTickerPanel, Rect(130, 0, 2, 253)),
                             {.at = {frame->width() - 25, 37}, .anchor = {1, 0}, .tag = kTickerPanelTag});
    const Size tickerSize(panel->width() - 105, panel->height());
    if (scrollRanking* ticker = scrollRanking::create(m_config, tickerSize, 3)) {
        ticker->setAwardDspColor({138, 99, 74});
        ticker->setUserNameColor({94, 71, 51});
        m_ticker = panel->add(ticker, {.at = {110, 0}, .anchor = {0, 0}, .size = tickerSize, .tag = kTickerTag});
    }

    auto* title = frame->add(create<Sprite>(), {.z = 20, .tag = kTitleTag, .name = "wheel_title"});
    // A configured title is left to ImageHelper; the built-in picture replaces it only when the
    // callback reports that none was found.
    if (m_config.title.empty())
        title->setPicture("wheel_of_upoint_title.png");
    else
        ImageHelper::instance().updateSpriteImage(title, m_config.title, WheelAwardInitConfigData::getBrandImgName(),
                                                  [](Sprite* sprite, bool found) {
                                                      if (!found)
                                                          sprite->setPicture("wheel_of_upoint_title.png");
                                                  });
    // The right margin follows the screen: 40 points at a visible width of 960, 50 at 1200.
    const float widthShare = visibleSize().width / 960;
    title->setAnchor({1, 0.5f});
    title->setPosition({frame->width() - 40 * widthShare, frame->height() + 50});

    panel->add(create<Sprite>("wheel_of_upoint_right_star.png"), {.at = {110 - 30, 30}, .anchor = {1, 0.5f}});
    for (const float below : {76.f, 161.f, 240.f})
        panel->add(create<Sprite>("wheel_of_upoint_ranking_line.png"),
                   {.at = {panel->width(), panel->height() - below}, .anchor = {1, 0.5f}});
    return board;
}

// Measures the room between wheel and award frame. Adding half the width gives the wheel's right
// edge only while the wheel is anchored at its horizontal middle, as it is in both looks.
WheelDlg::DescRoom WheelDlg::descRoom() const {
    const Node* panel = container->child(kPanelTag);
    const Node* wheel = panel->child(kWheelGroupTag);
    const Node* frame = panel->child(kAwardBoardTag)->child(kAwardFrameTag);
    return {wheel->position().x + wheel->width() / 2, wheel->position().y, frame->position().x};
}

void WheelDlg::addDescBoard(Node* group, Size size, Vec2 at) {
    // m_descBoard must be set before the texts are laid out, since layOutTimesTexts returns at
    // once without it.
    m_descBoard = group->add(createDescBoard(size), {.at = at, .anchor = {0, 0}, .name = "wheel_desc_board"});
    updateStatistDesc(m_config.timesDesc);
}

Node* WheelDlg::createDescAndTitle(Size) {
    constexpr float kBoardHeight = 204;
    const DescRoom room = descRoom();
    Node* group = create<Node>();
    addDescBoard(group, {room.frameX - room.wheelRight, kBoardHeight}, {room.wheelRight, room.wheelY});
    return group;
}

Node* WheelDlg::createDescBoard(Size size) {
    const float factor = getDescBoardFactor();
    Node* board = create<Node>();
    board->setSize(size);
    m_firstButton =
        board->add(makePictureButton("wheel_of_upoint_pray_button", ".png"),
                   {.at = {size.width - 35 * factor, 20 * factor}, .anchor = {1, 0}, .name = "wheel_to_tables"});
    m_firstButton->setCallBack(
        [this](Node*) { activeButtonAction(this, this, nullptr, {.type = WheelButtonActionDef::kRoomList}); });
    m_secondButton = board->add(makePictureButton("wheel_of_upoint_pray_button", "2.png"),
                                {.anchor = {1, 0}, .name = "wheel_to_store"});
    // Set after creation because it depends on the button's own height: at a height of 64 and a
    // factor of 1, y is 104.
    m_secondButton->setPosition({size.width - 35 * factor, (20 + m_secondButton->height() + 20) * factor});
    m_secondButton->setCallBack(
        [this](Node*) { activeButtonAction(this, this, nullptr, {.type = WheelButtonActionDef::kStore}); });
    return board;
}

void WheelDlg::updateStatistDesc(const std::vector<std::string>& texts) {
    constexpr float kBaseLineAboveButton = 15;
    constexpr int kLineGap = 32;
    layOutTimesTexts(
        texts,
        {.baseLine = [](const Node& button) { return button.position().y + button.height() + kBaseLineAboveButton; },
         .gap = kLineGap,
         .nameColor = {69, 55, 27},
         .valueColor = {161, 0, 0}});
}

// One text stands alone; more are read as name, value, name, value, in up to three rows, and a
// last text without a partner is not shown. Names share a left edge, values share a middle.
void WheelDlg::layOutTimesTexts(const std::vector<std::string>& texts, const DescStyle& style) {
    constexpr std::size_t kMostTexts = 7;
    if (!m_descBoard)
        return;
    // Old labels go before the new list is judged, so an empty list, or one of more than seven
    // texts, leaves the board without texts.
    for (const RefPtr<Node>& label : m_descLabels)
        label->removeFromParent();
    m_descLabels.clear();
    if (texts.empty() || texts.size() > kMostTexts)
        return;

    const Vec2 buttonAt = m_firstButton ? m_firstButton->position() : Vec2(m_descBoard->width() - 35, 25);
    const Size buttonSize = m_firstButton ? m_firstButton->size() : Size(80, 64);
    const float left = kDescLeft, right = buttonAt.x - buttonSize.width - 30;
    const float baseLine = m_firstButton ? style.baseLine(*m_firstButton) : buttonAt.y + buttonSize.height + 15;
    const auto addLabel = [&](const std::string& text, Color color, Align align, Vec2 at, Vec2 anchorPoint) {
        Label* label = makeWrappedLabel(text, kDescFontSize, color, right - left, align);
        // Without its wrapping box a one-line label is as wide as its text, which the search for
        // the widest name relies on.
        if (label->lineCount() <= 1)
            label->setBox({});
        m_descLabels.emplace_back(label);
        return m_descBoard->add(label, {.at = at, .anchor = anchorPoint, .z = 1});
    };
    if (texts.size() == 1) {
        addLabel(texts[0], style.nameColor, Align::Left, {left, baseLine}, anchor::left);
        return;
    }

    const int pairs = static_cast<int>(texts.size() / 2);
    const int halfFont = static_cast<int>(kDescFontSize) / 2, fullFont = static_cast<int>(kDescFontSize);
    // With a gap of 32, two rows lie 42 above and below the base line, and three lie at +53, 0 and
    // -53; half the font size is cut to 10.
    const std::vector<float> offsets =
        pairs == 1   ? std::vector<float>{0}
        : pairs == 2 ? std::vector<float>{float(halfFont + style.gap), -float(halfFont + style.gap)}
                     : std::vector<float>{float(fullFont + style.gap), 0, -float(fullFont + style.gap)};
    float widestName = 0;
    std::vector<Label*> values;
    for (int i = 0; i < pairs; ++i) {
        const float y = std::trunc(baseLine + offsets[i]);
        widestName = std::max(widestName,
                              addLabel(texts[2 * i], style.nameColor, Align::Left, {left, y}, anchor::left)->width());
        values.push_back(static_cast<Label*>(
            addLabel(texts[2 * i + 1], style.valueColor, Align::Right, {right, y}, anchor::center)));
    }
    // Centres the values between names and button, which needs every name measured first: with
    // left 3, a widest name of 97 and the button's left edge at 300, x is 200.
    for (Label* value : values)
        value->setX(left + widestName + (buttonAt.x - buttonSize.width - left - widestName) / 2);
}
