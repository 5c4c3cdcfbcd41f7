#pragma once

#include "engine/text/Label.h"

/// The row above the friends: the player's invitation id, what an invitation earns, and a button to send one.
class RequestFriendsItem : public engine::Node {
public:
    bool init(float width, std::int32_t userId);
    void setInviteMoney(std::int32_t money);

private:
    engine::Label* m_award = nullptr;
};
