#pragma once

#include "roomlist/RoomData.h"
#include "ui/widgets/ModelLayer.h"

class CommonTabControl;

namespace engine {
class ScrollView;
}

/// The room list's screen: a tab for each category, and under it that category's row of rooms.
class RoomListView : public ModelLayer {
public:
    bool init(GAME_MODE mode);

    void showTimeoutText(bool show);
    /// Whether a tap picks a room.
    void setRoomButtonTouchEnable(bool enabled);
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void fillTopPanel();
    void makeRoomListView(const RoomData& rooms);
    void createTab(const std::vector<RoomCatagory>& categories);
    engine::ScrollView* createRoomList(const std::vector<Room>& rooms);
    static void addScrollSigns(engine::ScrollView& list, float pitch);
    void onTabLayoutTouchEvent(int index);
    int getRoomsCountInShow() const;
    void playEnterAction(const engine::ScrollView& list);
    void playExitAction();
    void showMascots();
    void backToHall();

    GAME_MODE m_mode = GAME_MODE::Classic;
    engine::Node* m_layout = nullptr;
    engine::Node* m_board = nullptr;
    CommonTabControl* m_tabControl = nullptr;
    /// One of each for every category.
    std::vector<engine::Node*> m_tabs;
    std::vector<engine::ScrollView*> m_lists;
};
