/*
 * Shows one of three looks, with a title above them, according to whether the button is bright and
 * pressed. Looks and title hang on one inner node, so the press zoom and the grey reach them
 * together and leave the button's own scale alone. onResize arranges them and updateLook chooses
 * among them; setPictures runs both, since new pictures can change either result.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Layout.h"

namespace engine {
namespace {

constexpr float kZoomWithoutPressedLook = 0.06f;

bool hasContent(const NineSlice& look) {
    return look.frame() || !look.children().empty();
}

} // namespace

// The looks are added to m_face while the members are initialised, so it has to stay declared
// before them.
Button::Button()
    : m_face(addPart(create<Node>(), {.anchor = anchor::center})), m_normal(m_face->add(create<NineSlice>())),
      m_pressed(m_face->add(create<NineSlice>())), m_disabled(m_face->add(create<NineSlice>())) {
    m_face->setPin(kFillParent);
    m_face->setCascadeColor(true);
    setTouchEnabled(true);
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setPictures(normal, pressed, disabled);
    return true;
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    m_normal->setPicture(normal);
    m_pressed->setPicture(pressed);
    m_disabled->setPicture(disabled);
    // A nine-slice that already has a size keeps it, and the new pictures stretch to that.
    if (m_normal->frame() && (!m_insets || size().isEmpty()))
        setSize(m_normal->size());
    onResize();
    updateLook();
}

void Button::setNineSlice(const Rect& insets) {
    m_insets = insets;
    onResize();
}

Label* Button::title() {
    if (!m_title) {
        const TextStyle style{
            .font = Fonts::kBold, .align = Align::Center, .shadowColor = colors::black.withAlpha(110)};
        m_title = m_face->add(create<Label>("", style), {.z = 1});
        onResize();
    }
    return m_title;
}

void Button::onResize() {
    for (NineSlice* look : {m_normal, m_pressed, m_disabled}) {
        look->setInsets(m_insets.value_or(NineSlice::kWhole));
        // A look without a picture takes the button's size, which gives children added to it the
        // whole area.
        look->setSize(m_insets || !look->frame() ? size() : look->frame().size());
        look->setPosition(size().center());
    }
    if (m_title)
        m_title->setPosition(size().center());
}

void Button::updateLook() {
    // Not being bright outranks being pressed. A wanted look with neither picture nor children
    // gives way to the normal one.
    const NineSlice* wanted = !isBright() ? m_disabled : isPressed() ? m_pressed : m_normal;
    const NineSlice* shown = hasContent(*wanted) ? wanted : m_normal;
    for (NineSlice* look : {m_normal, m_pressed, m_disabled})
        look->setVisible(look == shown);
    m_face->setGrey(!isBright() && shown != m_disabled);
    // A zoom that was set wins; otherwise a pressed look means none, and its lack means a scale of
    // 1.06.
    const float zoom = m_pressZoom.value_or(shown == m_pressed ? 0 : kZoomWithoutPressedLook);
    m_face->setScale(isPressed() && isBright() ? 1 + zoom : 1);
}

Node* Button::cloneAlone() const {
    auto* copy = create<Button>(m_normal->pictureName(), m_pressed->pictureName(), m_disabled->pictureName());
    copy->m_pressZoom = m_pressZoom;
    if (m_insets)
        copy->setNineSlice(*m_insets);
    if (m_title)
        copy->title()->init(m_title->text(), m_title->style(), m_title->color());
    return copyWidgetTo(copy);
}

} // namespace engine
