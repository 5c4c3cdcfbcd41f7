#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TextField.h"

/// A strip for typing in a card's number, in the box named "card".
class StoreOneTextInputLayer : public engine::Layer {
public:
    bool init(engine::Size size, std::function<void(const std::string& card)> onConfirm);
};

/// The same with a second box, "serial".
class StoreTwoTextInputLayer : public engine::Layer {
public:
    bool init(engine::Size size, std::function<void(const std::string& card, const std::string& serial)> onConfirm);
};

engine::EditBox* makeStoreEditBox(engine::Size size, const std::string& placeholder, float fontSize = 28);
