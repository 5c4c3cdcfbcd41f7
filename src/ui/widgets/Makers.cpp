#include "ui/widgets/Makers.h"

#include "app/Tr.h"

using namespace engine;

namespace {

constexpr float kCaptionMargins = 24;

} // namespace

Label* makeLabel(std::string text, float fontSize, Color color, Align align) {
    return makeWrappedLabel(std::move(text), fontSize, color, 0, align);
}

Label* makeWrappedLabel(std::string text, float fontSize, Color color, float width, Align align) {
    const TextStyle style{.font = localFont(), .size = fontSize, .box = {width, 0}, .align = align};
    return create<Label>(std::move(text), style, color);
}

ButtonEx* makeButton(std::string caption, const ButtonStyle& style, ClickCallback onClick) {
    auto* button = create<ButtonEx>(style.skin.normal, style.skin.pressed, style.skin.disabled);
    button->setNineSlice(style.skin.insets);
    button->setCallBack(std::move(onClick));

    Label* title = button->title();
    TextStyle text = title->style();
    text.font = localBoldFont();
    text.size = style.fontSize;
    text.fitWidth = style.padding > 0 ? 0 : style.size.width - kCaptionMargins;
    title->init(std::move(caption), text, style.color);
    button->setSize({std::max(style.size.width, title->width() + style.padding), style.size.height});
    return button;
}

ButtonEx* makeCloseButton(ClickCallback onClick) {
    auto* button = create<ButtonEx>("close-bt-1.png", "close-bt-2.png");
    button->setName("close");
    button->setSize(button->size() * 2);
    button->setCallBack(std::move(onClick));
    return button;
}

NineSlice* makeRowStripe(std::size_t index, Size size) {
    return create<NineSlice>(rowStripePicture(index), size);
}

std::string rowStripePicture(std::size_t index) {
    return index % 2 == 0 ? "dlgbg-d-001.png" : "dlgbg-d-002.png";
}
