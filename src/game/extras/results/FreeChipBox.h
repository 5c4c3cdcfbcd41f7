#pragma once

#include "engine/scene/Node.h"

/// A gift box whose lid springs open in a turning light.
class FreeChipBox : public engine::Node {
public:
    bool init(const std::string& bottom = "freebox-bottom.png", const std::string& inner = "freebox-inner.png",
              const std::string& top = "freebox-top.png", const std::string& light1 = "freebox-light1.png",
              const std::string& light2 = "freebox-light2.png");

    void play();
    /// Closes it again, at once.
    void reset();

private:
    engine::Node* m_bottom = nullptr;
    engine::Node* m_inner = nullptr;
    engine::Node* m_lid = nullptr;
    engine::Node* m_beam = nullptr;
    engine::Node* m_rays = nullptr;
};
