#pragma once

#include "engine/scene/Node.h"

/// A line of text in a bubble that points down. It removes itself two seconds after it comes on stage.
class TipBubble : public engine::Node {
public:
    bool init(const std::string& text, const std::string& fontFile, float fontSize);

    void setExitCallback(std::function<void(TipBubble*)> callback) { m_exitCallback = std::move(callback); }
    /// Fades it in.
    void show();

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::function<void(TipBubble*)> m_exitCallback;
};
