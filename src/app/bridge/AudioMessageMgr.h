#pragma once

#include "engine/core/Shared.h"

#include <map>
#include <string>

struct AudioMessage {
    std::string id;
    /// Seconds since the epoch.
    std::int64_t startTime = 0;
    /// In seconds.
    int duration = 0;
    std::uint8_t flag = 0;
    std::string path;
};

/// Voice messages, by id.
class AudioMessageMgr {
public:
    static AudioMessageMgr& getInstance() { return engine::shared<AudioMessageMgr>(); }

    /// Returns the new message's id.
    std::string startRecord();
    void stopRecord();
    void playMessage(const std::string& id) const;

    void addMessage(const AudioMessage& message) { m_messages[message.id] = message; }
    /// Empty for an unknown id.
    AudioMessage getMessage(const std::string& id) const;
    AudioMessage getMyLastMessage() const { return getMessage(m_myLastId); }
    void clear();
    /// Messages last until they are cleared.
    void checkExpiration() {}

private:
    std::map<std::string, AudioMessage> m_messages;
    int m_counter = 0;
    std::string m_myLastId;
};
