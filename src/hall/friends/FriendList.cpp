/*
 * Places a list at the bottom of the screen and a search button near the top right, and scales the
 * list down on a 4:3 screen.
 */
#include "hall/friends/FriendList.h"

#include "app/DeviceResolution.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/ListViewX.h"

using namespace engine;

bool FriendList::init() {
    CreateList();
    add(create<Button>("friend_addfriend.png", "friend_addfriend2.png"),
        {.at = {width() - 160, 580}, .name = "search"});
    return true;
}

void FriendList::CreateList() {
    constexpr float kMargins = 2 * 32;
    // A narrow screen shows the rows of a 960-point one, scaled down.
    const bool isNarrow = GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3;
    const float rowWidth = (isNarrow ? 960 : width()) - kMargins;
    // On a narrow screen the rows are 896 wide and the scale is 788 / 896, about 0.88. Dividing
    // the height by it keeps the list 462 points high as shown.
    const float scale = isNarrow ? (852 - kMargins) / rowWidth : 1;
    m_list = add(create<ListViewX>(Size(rowWidth, 462 / scale)),
                 {.at = {width() / 2, 10}, .anchor = anchor::bottom, .scale = scale});
    m_list->setItemMargin(4);
}
