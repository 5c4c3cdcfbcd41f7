#pragma once

#include "engine/widgets/ListView.h"

/// The levels, under a row of headings, from the language's texts.
class LvlTable : public engine::ListView {
public:
    static constexpr int kTopLevel = 30;

    bool init(engine::Size size);
    /// Up to three texts make a line. With more, those from the third on are stacked, and the row is framed.
    void addRow(const std::vector<std::string>& texts);

    /// One of the plain lines, for a view of that width.
    static Node* CreateContentLine(const std::vector<std::string>& texts, float viewWidth);

private:
    Node* CreateContentBox(const std::vector<std::string>& texts) const;
};
