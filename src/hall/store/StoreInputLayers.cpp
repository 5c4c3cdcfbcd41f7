/*
 * Builds the strips in which the player types a card number, with or without a serial, and
 * confirms it. Both layers set their size first, since the background and the button are placed by
 * it, and then hand their boxes to addConfirmButton, whose button checks, submits and clears them.
 * The texts are read at the press, not when the strip is built.
 */
#include "hall/store/StoreInputLayers.h"

#include "app/Tr.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kMargin = 32;

void addBackground(Node& strip, float height) {
    strip.add(create<NineSlice>("store_user_operation_bg.png", Size(strip.width(), height)),
              {.at = strip.size().center()});
}

/// The button hands the boxes' texts over and empties them, unless one is empty.
void addConfirmButton(Node& strip, const std::vector<EditBox*>& boxes, std::function<void()> submit) {
    // submit reads the boxes, so they are emptied only after it. With a card typed but no serial,
    // the tip appears and both boxes stay as they are.
    const auto confirm = [boxes, submit = std::move(submit)] {
        if (std::ranges::any_of(boxes, [](const EditBox* box) { return box->text().empty(); }))
            return TipsHelper::makeTips(tr("store.store_phone_num_input_tips"));
        submit();
        for (EditBox* box : boxes)
            box->setText("");
    };
    const ButtonStyle style{.size = {94, 64}, .fontSize = 24, .color = {85, 0, 0}};
    strip.add(makeButton(tr("common.common_confirm_btn_label"), style, confirm),
              {.at = {strip.width() - kMargin, strip.height() / 2}, .anchor = anchor::right, .name = "confirm"});
}

} // namespace

EditBox* makeStoreEditBox(Size size, const std::string& placeholder, float fontSize) {
    auto* box = create<EditBox>(size, "store_text_input_bg.png");
    box->setTextStyle({.font = localFont(), .size = fontSize}, colors::black);
    box->setPlaceholder(placeholder, {94, 101, 116});
    return box;
}

bool StoreOneTextInputLayer::init(Size size, std::function<void(const std::string&)> onConfirm) {
    setSize(size);
    addBackground(*this, 70);
    // At width 592 the box is 402 wide and ends at 434; the button, 94 wide, starts at 592 - 32 -
    // 94 = 466, which leaves 32 between them.
    auto* card = add(makeStoreEditBox({size.width - 190, 48}, tr("store.store_card_num_input_tips")),
                     {.at = {kMargin, size.height / 2}, .anchor = anchor::left, .name = "card"});
    addConfirmButton(*this, {card}, [=] { notify(onConfirm, card->text()); });
    return true;
}

bool StoreTwoTextInputLayer::init(Size size, std::function<void(const std::string&, const std::string&)> onConfirm) {
    setSize(size);
    addBackground(*this, 98);
    // In a strip 128 high the boxes span 21 to 61 and 67 to 107, which leaves 6 between them and 6
    // to the upper and lower edges of the 98 high background.
    const Size boxSize(size.width - 216, 40);
    auto* card = add(makeStoreEditBox(boxSize, tr("store.store_card_num_input_tips")),
                     {.at = {kMargin, size.height - 21}, .anchor = anchor::topLeft, .name = "card"});
    auto* serial = add(makeStoreEditBox(boxSize, tr("store.store_card_serial_input_tips")),
                       {.at = {kMargin, 21}, .anchor = anchor::bottomLeft, .name = "serial"});
    addConfirmButton(*this, {card, serial}, [=] { notify(onConfirm, card->text(), serial->text()); });
    return true;
}
