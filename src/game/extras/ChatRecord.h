#pragma once

#include "data/records/UserInfo.h"
#include "engine/widgets/ScrollView.h"

#include <deque>

/// What was lately said at the table, the newest line at the bottom.
class ChatRecord : public engine::ScrollView {
public:
    bool init(engine::Size size);

    void addLine(const UserInfo& speaker, bool isMine, const std::string& text);

private:
    Node* makeEntry(const UserInfo& speaker, bool isMine, const std::string& text);
    void stackEntries();

    std::deque<Node*> m_entries;
};
