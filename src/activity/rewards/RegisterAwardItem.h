#pragma once

#include "engine/widgets/Layout.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
} // namespace engine

/// One day of the register award: its picture and amounts, with a belt for its day, and a stamp once claimed.
class RegisterAwardItem : public engine::Layout {
public:
    enum class ItemSate { PastClaimed = 0, Past = 1, Today = 2, Future = 3 };
    static constexpr engine::Size m_ItemSize{160, 298};

    bool init();

    void setItemState(ItemSate state);
    ItemSate itemState() const { return m_state; }
    void setDay(int day);
    void setImage(const std::string& name);
    void setProp1Detail(const std::string& first, const std::string& second);
    void setProp2Detail(const std::string& third, const std::string& fourth);
    void showGettedMark();
    void hideGettedMark();
    engine::Sprite* gettedMark() const { return m_gotMark; }
    bool isCovered() const;

private:
    void addDetailLabels();
    /// Puts the label's text under the one above it, or at the top of the detail background.
    void placeDetail(int index, const std::string& text);

    ItemSate m_state = ItemSate::Future;
    engine::NineSlice* m_background = nullptr;
    engine::NineSlice* m_detailBackground = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_belt = nullptr;
    engine::Label* m_dayLabel = nullptr;
    std::array<engine::Label*, 4> m_details{};
    engine::Sprite* m_gotMark = nullptr;
    engine::NineSlice* m_cover = nullptr;
};
