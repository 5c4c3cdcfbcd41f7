#pragma once

#include "engine/widgets/Layout.h"
#include "hall/notices/SystemNoticeData.h"

/// Carries the id of a notice whose button has been used.
inline constexpr engine::Event<std::int32_t> kSystemAwardNoticeItemClicked{"SystemAwardNoticeItemClicked"};

/// A notice's card: title, picture and text, over a button or the stamp that replaces it.
class SystemAwardNoticeItem : public engine::Layout {
public:
    static constexpr engine::Size kSize{250, 404};

    bool init(const SystemNoticeData& notice);
    const SystemNoticeData& getData() const { return m_notice; }

private:
    void addPicture();
    void addText();
    void addButton();
    void clickedCallBack();
    void deleteButton();

    SystemNoticeData m_notice;
};

/// The faded card that fills out a short row.
class SystemAwardNoticeBlankItem : public engine::Layout {
public:
    enum class Side { Left, Right };

    bool init(Side side);
};
