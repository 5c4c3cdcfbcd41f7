/*
 * Declares a fixed 80 by 80 cell for one day, which keeps its picture name, detail text, unit,
 * count and state in plain fields beside raw pointers to the nodes of its view.
 */
#pragma once

#include "engine/widgets/Layout.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
} // namespace engine

/// Hides the detail of every day cell. Carries -1.
inline constexpr engine::Event<int> kDailySignGiftHideDetailEvent{"DAILY_SIGN_GIFT_HIDE_DETAIL"};

/// One day of the sign-in month: its award's picture over its count, and the award's name on a touch.
class DailySignGift : public engine::Layout {
public:
    enum class DailySignGiftType { Past = 0, Today = 1, Future = 2 };
    static constexpr engine::Size kSize{80, 80};

    bool init(const std::string& pictureName);

    void setGiftState(DailySignGiftType state);
    DailySignGiftType giftState() const { return m_state; }
    void setGiftImg(const std::string& name);
    void setGiftImgScale(float scale);
    void setGiftDetail(std::int32_t count, const std::string& detail, const std::string& unit);

    void showDetail();
    void hideDetail();
    void showMarkSp();
    void hideMarkSp();
    bool isMarkShown() const;
    // This and the next getter return references into the cell, so a caller that needs the text
    // after the cell is gone must copy it.
    const std::string& getGiftImg() const { return m_pictureName; }
    const std::string& getGiftDetail() const { return m_detail; }
    std::int32_t getGiftCount() const { return m_count; }

protected:
    void onExit() override;

private:
    void OnGiftTouchHandler();
    void makeItemCountNode(std::int32_t count);
    void placePicture();

    std::string m_pictureName;
    std::string m_detail;
    std::string m_unit;
    std::int32_t m_count = 3;
    // Starts as Future although Past is the zero value, so giftState() reports a future day until
    // this field is written.
    DailySignGiftType m_state = DailySignGiftType::Future;
    float m_pictureScale = 1;
    // The node pointers from here down start null and hold no reference, so code that can run
    // before they are set has to check them.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_picture = nullptr;
    Node* m_countBadge = nullptr;
    engine::Sprite* m_mark = nullptr;
    engine::NineSlice* m_pastDetailBack = nullptr;
    engine::NineSlice* m_detailBack = nullptr;
    engine::Label* m_detailLabel = nullptr;
};
