/*
 * Keeps the player's voice messages in a map by id and has the recorder write and play their
 * files. `startRecord` stores an entry before the recording begins, and `stopRecord` finds it
 * again through `m_myLastId` to fill in the duration, so the duration stays 0 until then.
 */
#include "app/bridge/AudioMessageMgr.h"

#include "app/bridge/DeviceBridge.h"
#include "data/CurrentUser.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

using namespace engine;

std::string AudioMessageMgr::startRecord() {
    m_myLastId = fmt::format("{}_{}", currentUserId(), m_counter++);
    const std::string path = files().dataFolder() / (m_myLastId + ".ogg");
    addMessage({.id = m_myLastId, .startTime = engine::clock().wallSeconds(), .path = path});
    AudiorecoderEngine::getInstance().startRecord(path);
    return m_myLastId;
}

void AudioMessageMgr::stopRecord() {
    AudiorecoderEngine::getInstance().stopRecord();
    // The entry is gone if `clear` ran during the recording. A start and stop within the same
    // second differ by 0, which is raised to 1.
    if (const auto last = m_messages.find(m_myLastId); last != m_messages.end())
        last->second.duration = std::max(1, static_cast<int>(engine::clock().wallSeconds() - last->second.startTime));
}

void AudioMessageMgr::playMessage(const std::string& id) const {
    // An unknown id yields a default message, whose empty path stops the playback here.
    if (const AudioMessage message = getMessage(id); !message.path.empty())
        AudiorecoderEngine::getInstance().playRecord(message.path);
}

AudioMessage AudioMessageMgr::getMessage(const std::string& id) const {
    const auto found = m_messages.find(id);
    return found == m_messages.end() ? AudioMessage() : found->second;
}

void AudioMessageMgr::clear() {
    m_messages.clear();
    m_counter = 0;
}
