#pragma once

#include "engine/widgets/Button.h"
#include "game/table/TableEvents.h"
#include "ui/dialogs/DlgBase.h"

/// The table's drop-down menu. It is kept while closed, and follows the state of the game all along.
class RoomMenuView : public NModelDlgBase {
public:
    bool init();

private:
    void addRow(int index, Node* row);
    engine::Button* makeButtonRow(const std::string& icon, int captionNumber, std::function<void()> action);
    void onGameStateChanged(userStatesEnum state);

    engine::Button* m_changeTableRow = nullptr;
};
