#pragma once

#include "app/ImageHelper.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

struct GiftData;

// Small pictures and motions that several of the table's views use.

/// Three dots that fill, over and over.
engine::Sprite* makeWaitingDots();
/// A glow around the hand cards that stand from one slot to the other. It swells once and removes itself.
engine::Node* makeHandGlow(engine::Vec2 firstSlot, engine::Vec2 lastSlot);
/// From the gift's address when it has one, else from the sheets.
void loadGiftPicture(engine::Sprite* sprite, const GiftData& gift, ImageHelper::Callback done);

/// Ends whatever a card is doing, even half way through being dealt, and moves it.
void slideCard(engine::Node& card, engine::Vec2 to, float seconds);
/// Moves the node from where it is while it fades in from nothing.
void fadeInTo(engine::Node& node, engine::Vec2 to, float seconds);
/// Moves the node while it fades out, then removes it.
void fadeAway(engine::Node& node, engine::Vec2 offset, float seconds);
