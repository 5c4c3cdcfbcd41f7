/*
 * Builds a friend's row as a button that opens the friend's card. Head, name and money sit in one
 * content node that slides aside for the delete button, while the status stays fixed at the right
 * edge. Delete mode is driven from outside through ShowDeleteBtn and HideDeleteBtn.
 */
#include "hall/friends/FriendListItem.h"

#include "app/Format.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "hall/rank/FameFriendInfoDlg.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kMiddle = kPlayerRowHeight / 2;
constexpr float kTextX = 100;
constexpr float kLineGap = 10;
constexpr int kCardZ = 500;

} // namespace

// The player is stored first because the name, money and status are read from m_friend. The size
// is set before the status, which is placed from the row's width.
bool FriendListItem::init(float width, int index, Node* owner, const MyFriend& player) {
    Button::init();
    m_friend = player;
    setNineSlice();
    setStripe(index);
    setSize({width, kPlayerRowHeight});
    // Only the owner's address is kept, so the owner has to outlive the row.
    setOnClick([this, owner] { openCard(*owner); });

    m_content = add(create<Node>());
    m_content->add(create<PlayerHead>(60.f), {.at = {50, kMiddle}})->show(player);
    addNameAndMoney();
    CreatePlayerStatus();

    m_deleteButton = add(create<Button>("message_delete_btn.png"), {.z = 2, .name = "delete", .hidden = true});
    m_deleteButton->setPosition({m_deleteButton->width() / 2 + 12, kMiddle});
    m_deleteButton->setPressZoom(0.5f);
    // The button starts both hidden and transparent, ready to be faded in.
    m_deleteButton->setOpacity(0);
    // Made last, as it works on the content and the button created above.
    m_deleteMode.emplace(m_content, m_deleteButton, DeleteSlide::Leaving::HidesTheButton);
    return true;
}

void FriendListItem::addNameAndMoney() {
    auto* name = create<IconText>(sexIconOf(m_friend.sex),
                                  makeLabel(commUserNameToShort(m_friend.name, 28, 230), 28, kPlayerNameInk));
    IconText* money = makeAmount("common_chip_icon.png", 24);
    money->setText(convertAmount2StrTran(m_friend.chips));
    // Half the height of both lines with their gap, so the pair is centred on the row: lines of 30
    // and 28 give (30 + 28 + 10) / 2 = 34 above and below the middle.
    const float reach = (name->height() + money->height() + kLineGap) / 2;
    m_content->add(name, {.at = {kTextX, kMiddle + reach}, .anchor = anchor::topLeft, .name = "name"});
    m_content->add(money, {.at = {kTextX, kMiddle - reach}, .name = "money"});
}

void FriendListItem::CreatePlayerStatus() {
    // Indexed by the state's value, so the order must match PLAYER_STATE, and a new state needs a
    // colour here.
    constexpr Color kInks[] = {{90, 101, 110}, {153, 175, 193}, {57, 204, 8}};
    const PLAYER_STATE state = stateOf(m_friend);
    Label* label = makeLabel(textOf(state), 24, kInks[static_cast<int>(state)]);
    Size size = label->size();
    // Not in the content, which delete mode moves so far that this would be cut off.
    Node* node = add(create<Node>(), {.at = {width() - 36, kMiddle}, .anchor = anchor::right});
    if (state == PLAYER_STATE::Playing) {
        Label* blind = makeLabel(tr("common.common_blind_label") + " " + convertAmount2StrTran(m_friend.smallBlind), 24,
                                 kAmountInk);
        // Grows to the wider label and to both heights with the gap, which puts the state above
        // the blind.
        size = {std::max(size.width, blind->width()), size.height + blind->height() + kLineGap};
        node->add(blind, {.at = size.at(anchor::bottom), .anchor = anchor::bottom});
    }
    node->setSize(size);
    // Added after the size is final, since its place is the top of the whole block; without a
    // blind the block is just this label.
    node->add(label, {.at = size.at(anchor::top), .anchor = anchor::top, .name = "state"});
}

void FriendListItem::openCard(Node& owner) {
    auto* card = create<MyFriendInfoDlg>();
    card->traceCallback = m_traceCallback;
    card->setCommonData(m_friend);
    // The card is shown in the owner and not in the row, at a high z to stand over the list.
    card->showIn(owner, {.z = kCardZ});
}

void FriendListItem::ShowDeleteBtn() {
    // The content moves by the button's width and 10 points more, so the distance follows the
    // picture.
    m_deleteMode->enter(m_deleteButton->width() + 10);
}

void FriendListItem::HideDeleteBtn() {
    m_deleteMode->leave();
}

// The invitation above the list has the first stripe.
void FriendListItem::setStripe(int index) {
    const std::string picture = rowStripePicture(index + 1);
    // All three pictures are the same, so the stripe doesn't change when the row is pressed.
    setPictures(picture, picture, picture);
}
