/*
 * Lays a mark over a box, both centred, and keeps the checked state solely in the mark's
 * visibility.
 */
#include "engine/widgets/CheckBox.h"

namespace engine {

// Must run before the state is read or set, as m_mark is null until then.
bool CheckBox::init(const std::string& box, const std::string& mark) {
    m_box = addPart(create<Sprite>(box));
    m_mark = addPart(create<Sprite>(mark), {.hidden = true});
    setSize(m_box->size());
    for (Sprite* part : {m_box, m_mark})
        part->setPin({.at = Relative{anchor::center}});
    setTouchEnabled(true);
    return true;
}

void CheckBox::onClick() {
    setChecked(!isChecked());
    notify(m_onChange, isChecked());
}

Node* CheckBox::cloneAlone() const {
    auto* copy = create<CheckBox>(m_box->pictureName(), m_mark->pictureName());
    copy->setChecked(isChecked());
    return copyWidgetTo(copy);
}

} // namespace engine
