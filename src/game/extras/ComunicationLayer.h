#pragma once

#include "data/records/UserInfo.h"
#include "engine/core/Json.h"
#include "engine/widgets/TextField.h"
#include "game/extras/FaceEmotionType.h"

class ChatRecord;

/// The table's two pop-up panels, never open together: the chat (phrases, record and edit box) and the faces. What the
/// player picks or types leaves through the two callbacks.
class ComunicationLayer : public engine::Layer {
public:
    /// A preset's text is its name in "config/chat.json".
    using ChatCallback = std::function<void(const std::string& text, bool preset)>;
    /// The name is the face's in "config/emotion.json".
    using EmotionCallback = std::function<void(FaceEmotionType type, const std::string& name)>;

    bool init();

    void setSendChatCallback(ChatCallback callback) { m_sendChat = std::move(callback); }
    void setSendEmotionCallback(EmotionCallback callback) { m_sendEmotion = std::move(callback); }
    void addChatRecordNews(const UserInfo& speaker, bool isMine, const std::string& text);

    void openChatLayer() { open(m_chatPanel); }
    void openEmotionLayer();
    void closeComunicationLayer();

private:
    struct Tab {
        /// The caption's picture, less its ending.
        std::string caption;
        Node* page;
    };

    Node* createChatLayer();
    Node* makePopularMsgBatchNode();
    Node* makePresetButton(const std::string& name);
    Node* makeEditLayer();
    Node* makeLoudspeaker();
    void sendTypedText();
    Node* createEmotionLayer();
    Node* makeEmotionGrid(const engine::Json& rows, FaceEmotionType type);
    Node* makeEmotionButton(const std::string& name, FaceEmotionType type);
    static Node* addTabs(Node& panel, const Tab& left, const Tab& right);
    void open(Node* panel);

    Node* m_chatPanel = nullptr;
    Node* m_emotionPanel = nullptr;
    Node* m_openPanel = nullptr;
    ChatRecord* m_record = nullptr;
    engine::EditBox* m_editBox = nullptr;
    engine::Label* m_price = nullptr;
    ChatCallback m_sendChat;
    EmotionCallback m_sendEmotion;
};
