#pragma once

#include "engine/widgets/Layout.h"

struct FeedBackData;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A chat bubble: the player's message on the left, or the support's answer on the right.
class FeedBackQuestionListItem : public engine::Layout {
public:
    enum class Speaker { Player, Support };

    bool init(float width);
    void SetItemData(const FeedBackData& record, Speaker speaker);

private:
    void showHead(Speaker speaker);
    void showText(const std::string& text);
    void layOut(Speaker speaker);

    engine::Label* m_time = nullptr;
    Node* m_headFrame = nullptr;
    engine::NineSlice* m_bubble = nullptr;
    engine::Label* m_text = nullptr;
};
