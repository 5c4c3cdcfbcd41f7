#pragma once

#include "engine/scene/Layer.h"

class ListViewX;

/// A full-screen list for friends, with an add-friend button. Its owner fills the one and binds the other.
class FriendList : public engine::Layer {
public:
    bool init();
    ListViewX& list() const { return *m_list; }

private:
    void CreateList();

    ListViewX* m_list = nullptr;
};
