#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <array>

/// One column of a `ChipRoller`: a window on a cycle of characters, which rolls only forwards.
class RollerItem : public engine::Node {
public:
    enum class RollRate { Fast, Medium, Slow };

    static constexpr char kBlank = '$';
    static constexpr const char* kDigits = "0123456789";
    static constexpr const char* kDefaultFont = "fonts/Helvetica-Roman-SemiB.ttf";
    static constexpr int kDefaultFontSize = 68;
    static constexpr engine::Color kDefaultColor{55, 55, 55};

    bool init(engine::Size size);

    /// Shows the first of them.
    void setRollingChars(std::string chars);
    void setCharFont(const std::string& name, int size, engine::Color color);
    void setRollingRate(float secondsPerStep) { m_rollingRate = secondsPerStep; }
    void setRollingRate(RollRate rate);

    /// Where the next roll ends. The first character of the cycle stands in for one that is not in it.
    void setShowChar(char character);
    /// The character in the window, or the one coming into it.
    char currentChar() const { return charAt(m_index); }
    bool isRolling() const { return m_stepsLeft > 0; }

    /// Stops, and shows that character.
    void reset(char character);
    /// Rolls on to that character, or else to the target. Both are ignored while the column rolls.
    void runTo(char character = 0);
    /// Spins for about that long, then snaps to the target.
    void runRolling(float duration, float delay);

protected:
    /// The strip holds two slots: 0 for the character that leaves, 1 for the one that comes or stays.
    static constexpr int kSlots = 2;

    engine::Node* strip() const { return m_strip; }
    engine::Label* label(int slot) const { return m_labels[slot]; }
    virtual void showInSlot(int slot, char character);

private:
    char charAt(int index) const;
    int indexOf(char character) const;
    bool canStart() const { return !isRolling() && m_rollingRate > 0; }
    void moveWindowTo(int index);
    void runRepeatRolling();

    engine::Node* m_strip = nullptr;
    std::array<engine::Label*, kSlots> m_labels{};
    std::string m_rollingChars = kBlank + std::string(kDigits);
    char m_showChar = kBlank;
    int m_index = 0;
    int m_stepsLeft = 0;
    float m_rollingRate = 0.12f;
};

/// A column that shows pictures in place of digits.
class RollerItemImage : public RollerItem {
public:
    /// By how much the pictures lie above the middle of the window.
    static constexpr float kLift = 7;

    /// One picture for each digit from 0 on; those digits are the cycle.
    bool init(engine::Size size, std::vector<std::string> imageNames);

protected:
    void showInSlot(int slot, char character) override;

private:
    std::vector<std::string> m_imageNames;
    std::array<engine::Sprite*, kSlots> m_images{};
};
