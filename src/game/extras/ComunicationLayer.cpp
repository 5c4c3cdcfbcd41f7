/*
 * Builds the chat and face panels once in init() and pops them up on table events. open() and
 * closeComunicationLayer() share m_openPanel, which names the panel that is up and is null when
 * none is. Picking a phrase or a face, or sending typed text, closes the panel first and then
 * reports through the callback. Heard or sent lines come in separately through
 * addChatRecordNews(), which needs the record made in init().
 */
#include "game/extras/ComunicationLayer.h"

#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/player/PlayerBelongings.h"
#include "engine/actions/Actions.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Menu.h"
#include "game/extras/ChatRecord.h"
#include "game/extras/TablePanel.h"
#include "game/table/GameData.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kPage{396, 360};
constexpr Size kTab{198, 52};
constexpr Size kFaceCell{95, 95};
constexpr float kClosedScale = 0.8f;

/// A tab is highlighted by showing its pressed look as its disabled one, and so takes no further taps.
ButtonEx* makeTab(const std::string& face, const std::string& caption) {
    auto* tab = create<ButtonEx>(face + ".png", face + "_s.png", face + "_s.png");
    tab->setNineSlice();
    tab->setSize(kTab);
    tab->setName(caption);
    tab->normalLook()->add(create<Sprite>(caption + ".png"), {.at = kTab.center()});
    // The highlighted caption is added to both looks, because a chosen tab is disabled and must
    // look the same as a pressed one.
    for (Node* look : {tab->pressedLook(), tab->disabledLook()})
        look->add(create<Sprite>(caption + "_s.png"), {.at = kTab.center()});
    return tab;
}

} // namespace

bool ComunicationLayer::init() {
    m_chatPanel = add(createChatLayer(), {.name = "ChatPanel"});
    m_emotionPanel = add(createEmotionLayer(), {.name = "EmotionPanel"});
    for (Node* panel : {m_chatPanel, m_emotionPanel}) {
        // With the centre as anchor the panel scales about its middle, and this position puts its
        // lower left corner at the layer's origin.
        panel->setAnchor(anchor::center);
        panel->setPosition(panel->size().center());
        panel->setVisible(false);
    }

    // Touches aren't swallowed, so they also go on to what lies beneath this layer.
    setTouchListener({.ended =
                          [this](const Touch& touch) {
                              if (!Rect({}, m_chatPanel->size()).contains(touch.location))
                                  closeComunicationLayer();
                          },
                      .swallow = false});
    subscriptions().listen(TableEvent::kOpenChat, [this] { openChatLayer(); });
    subscriptions().listen(TableEvent::kOpenEmotion, [this] { openEmotionLayer(); });
    return true;
}

Node* ComunicationLayer::addTabs(Node& panel, const Tab& left, const Tab& right) {
    // The bar has no size of its own; the tabs meet at its origin, the left one anchored by its
    // right edge and the right one by its left edge.
    auto* bar = panel.add(create<Node>(), {.at = {panel.width() / 2, panel.height() - 49}, .z = 3});
    auto* leftTab = bar->add(makeTab("teb-xuanzhong-zuo", left.caption), {.anchor = {1, 0.5}});
    auto* rightTab = bar->add(makeTab("teb-xuanzhong-you", right.caption), {.anchor = {0, 0.5}});
    // Everything is captured by value: the Tab arguments are temporaries of the caller, and the
    // callbacks run long after this function has returned.
    const auto choose = [=](bool leftChosen) {
        leftTab->setEnabled(!leftChosen, true);
        rightTab->setEnabled(leftChosen, true);
        left.page->setVisible(leftChosen);
        right.page->setVisible(!leftChosen);
    };
    leftTab->setCallBack([choose] { choose(true); });
    rightTab->setCallBack([choose] { choose(false); });
    // Starts on the left page, which also brings the tabs and the visibility of both pages into
    // agreement.
    choose(true);
    return bar;
}

Node* ComunicationLayer::createChatLayer() {
    // The page is 396 wide and starts at 27, which leaves the same 27 on the right. It ends at 453
    // of the panel's 542, and the tabs take 467 to 519 above it.
    Node* panel = makeTablePanel({450, kPage.height + 182});
    Node* presets = panel->add(makePopularMsgBatchNode(), {.at = {27, 93}, .z = 2});
    m_record = panel->add(create<ChatRecord>(kPage), {.at = {27, 93}, .z = 2, .name = "ChatRecord"});
    addTabs(*panel, {"table_bt_common", presets}, {"table_menu_records", m_record});
    panel->add(makeEditLayer(), {.at = {10, 13}, .z = 3});
    return panel;
}

Node* ComunicationLayer::makePopularMsgBatchNode() {
    auto* list = create<ScrollView>(kPage);
    list->setBounce(true);
    // The rows are stacked upwards from 0, so the first phrase of the config ends up at the
    // bottom. A separator goes beneath each row but that one.
    float y = 0;
    for (const Json& preset : files().readJson("config/chat.json")["popularMessage_list"].items()) {
        if (y > 0)
            list->content()->add(makeTableSeparator(kPage.width), {.at = {kPage.width / 2, y}});
        Node* button = makePresetButton(preset["name"].asString().value_or(""));
        y += list->content()->add(button, {.at = {0, y}, .anchor = {0, 0}})->height();
    }
    list->setContentSize({kPage.width, y});
    return list;
}

Node* ComunicationLayer::makePresetButton(const std::string& name) {
    const std::string text = tr("room." + name);
    Label* label = makeWrappedLabel(text, 24, tableInk::row, 380);
    auto* button = create<ButtonEx>("dianji-1tai.png", "dianji-2tai.png");
    button->setName(name);
    button->setNineSlice();
    // The height follows the wrapped text, so a phrase of two lines gets a taller row. The text
    // box is 380 wide and ends 8 before the right edge, leaving 8 on the left as well.
    button->setSize({kPage.width, label->height() + 32});
    const Placement placement{.at = {kPage.width - 8, button->height() / 2}, .anchor = {1, 0.5}};
    button->normalLook()->add(label, placement);
    button->pressedLook()->add(makeWrappedLabel(text, 28, {255, 252, 236}, 380), placement);
    // The name is sent, not the translated text, with true marking it as a preset. Typed text goes
    // out with false.
    button->setCallBack([this, name] {
        closeComunicationLayer();
        notify(m_sendChat, name, true);
    });
    return button;
}

Node* ComunicationLayer::makeEditLayer() {
    auto* strip = create<Node>();
    strip->setSize({432, 86});
    // The handler uses m_editBox, which is set just below; that works because it runs on a tap,
    // not while the strip is being built.
    strip->add(makeButton(tr("room.sendbutton_label"),
                          {.size = {142, 54}, .skin = skins::smallGreen, .color = colors::white},
                          [this] {
                              // An empty box makes this button do nothing and leaves the panel
                              // open, whereas Enter goes straight to sendTypedText() and closes it
                              // even then.
                              if (!m_editBox->text().empty())
                                  sendTypedText();
                          }),
               {.at = {413, 40}, .anchor = {1, 0.5}, .name = "SendChat"});

    m_editBox = strip->add(create<EditBox>(Size{247, 46}, "shurukuang.png", Rect{15, 0, 2, 46}),
                           {.at = {19, 40}, .anchor = {0, 0.5}, .name = "EDITBOX"});
    m_editBox->setMaxLength(45);
    m_editBox->setTextStyle({.font = localFont(), .size = 28}, {239, 225, 176});
    m_editBox->setPlaceholder(tr("room.liaotian_placehoder"));
    m_editBox->setOnEdit([this](EditBox::Edit edit) {
        if (edit == EditBox::Edit::Entered)
            sendTypedText();
        else if (edit == EditBox::Edit::Cancelled)
            closeComunicationLayer();
    });
    strip->add(makeLoudspeaker(), {.at = {0, 24}, .anchor = {0, 0.5}, .hidden = true});
    return strip;
}

Node* ComunicationLayer::makeLoudspeaker() {
    auto* toggle = create<MenuItemToggle>(
        std::vector<Node*>{create<Sprite>("laba-changtai-1.png"), create<Sprite>("laba-liangtai-1.png")});
    toggle->setOnClick([this, toggle] {
        m_editBox->setPlaceholder(
            tr(toggle->selectedIndex() == 1 ? "room.liaotianlaba_placehoder" : "room.liaotian_placehoder"));
    });
    return toggle;
}

void ComunicationLayer::sendTypedText() {
    closeComunicationLayer();
    // A copy is needed, as the box is cleared before the text is sent. With no callback set, the
    // function returns before clearing, so the typed text stays in the box.
    const std::string text = m_editBox->text();
    if (text.empty() || !m_sendChat)
        return;
    m_editBox->setText({});
    notify(m_sendChat, text, false);
}

void ComunicationLayer::addChatRecordNews(const UserInfo& speaker, bool isMine, const std::string& text) {
    m_record->addLine(speaker, isMine, text);
}

Node* ComunicationLayer::createEmotionLayer() {
    const Json config = files().readJson("config/emotion.json");
    Node* common = makeEmotionGrid(config["emotion_list"], FaceEmotionType::Common);
    Node* advanced = makeEmotionGrid(config["ad_emotion_list"], FaceEmotionType::Advanced);
    // The label is a child of the advanced page, so it shows and hides with that tab.
    // openEmotionLayer() refreshes its text.
    m_price = advanced->add(makeLabel(tr("room.tips_bearface_prop_enough"), 18, {150, 134, 113}),
                            {.at = {advanced->width() / 2, -4}, .name = "prop_cost"});

    // The extra 62 gives margins of 31 at both sides. Of the extra 112, 29 lie below the grid and
    // 83 above it, where the tabs stand.
    Node* panel = makeTablePanel({common->width() + 62, common->height() + 112});
    panel->add(common, {.at = {31, 29}, .z = 2, .name = "epBatch"});
    panel->add(advanced, {.at = {31, 29}, .z = 2, .name = "eaBatch"});
    Node* tabs = addTabs(*panel, {"table_bt_popular", common}, {"table_bt_advanced", advanced});
    // The badge is placed relative to the bar's origin, where the right tab begins, so it lands on
    // the advanced tab.
    if (ConfigHelpMgr::getInstance().getBearfaceNewSwitch())
        tabs->add(create<Sprite>("bearface_new.png"), {.at = {kTab.width - 40, 20}, .z = 3});
    return panel;
}

Node* ComunicationLayer::makeEmotionGrid(const Json& rows, FaceEmotionType type) {
    auto* grid = create<Node>();
    Size extent;
    // The config holds rows of faces, laid from the bottom up. Rows of 4 and 3 faces give a grid
    // of 380 by 190: the widest row sets the width and each row adds 95 to the height.
    for (const Json& row : rows.items()) {
        float x = 0;
        for (const Json& face : row.items()) {
            grid->add(makeEmotionButton(face["name"].asString().value_or(""), type),
                      {.at = {x, extent.height}, .anchor = {0, 0}});
            x += kFaceCell.width;
        }
        extent = {std::max(extent.width, x), extent.height + kFaceCell.height};
    }
    grid->setSize(extent);
    return grid;
}

Node* ComunicationLayer::makeEmotionButton(const std::string& name, FaceEmotionType type) {
    auto* button = create<ButtonEx>("dianji-1tai.png", "dianji-2tai.png");
    button->setName(name);
    button->setNineSlice();
    button->setSize(kFaceCell);
    // A face whose picture isn't found gets no callback, so its cell keeps its place in the grid
    // but sends nothing.
    if (button->add(create<Sprite>(name + ".png"), {.at = kFaceCell.center()})->frame())
        button->setCallBack([this, type, name] {
            closeComunicationLayer();
            notify(m_sendEmotion, type, name);
        });
    return button;
}

void ComunicationLayer::openEmotionLayer() {
    // The text is chosen anew at each opening, since the count and the prices can change in
    // between. With a count of zero and no prices the label keeps its last text.
    if (playerBelongings().get_user_bearface_count() > 0)
        m_price->setText(tr("room.tips_bearface_prop_enough"));
    else if (const auto prices = GameData::getInstance().prices())
        m_price->setText(tr("room.tips_bearface_prop_not_enough", convertAmount2StrTran(prices->face)));
    open(m_emotionPanel);
}

void ComunicationLayer::open(Node* panel) {
    // Asking for the panel that is already up changes nothing, so its pop isn't started again.
    if (m_openPanel == panel)
        return;
    closeComunicationLayer();
    m_openPanel = panel;
    // The panel may still be closing from before. Unless that is stopped, its final hide would
    // make the reopened panel vanish.
    panel->stopAllActions();
    panel->setScale(kClosedScale);
    panel->setVisible(true);
    panel->run(act::scaleTo(tableTimes::kChatPanelPop, 1));
}

void ComunicationLayer::closeComunicationLayer() {
    // The member is cleared before the animation starts, so a second call finds null and does
    // nothing. This lets callers close without asking whether a panel is open.
    if (Node* panel = std::exchange(m_openPanel, nullptr)) {
        panel->stopAllActions();
        panel->run(act::sequence(act::scaleTo(tableTimes::kChatPanelPop, kClosedScale), act::hide()));
    }
}
