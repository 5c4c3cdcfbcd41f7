/*
 * Looks a key up among the replacements first and then in the packaged file, which is read once,
 * when a key without a replacement is first asked for. One mutex guards both.
 */
#include "app/Keys.h"

#include "engine/core/Problems.h"
#include "engine/storage/Files.h"

using namespace engine;

std::string Keys::get(const std::string& name) {
    const Files& assets = files();
    std::lock_guard lock(m_mutex);
    if (const auto replaced = m_replaced.find(name); replaced != m_replaced.end())
        return replaced->second;
    if (!m_packaged)
        m_packaged = assets.readJson("config/keys.json");
    const auto value = (*m_packaged)[name].asString();
    // The lock is still held here, so reporting must not lead back into Keys: the mutex is not
    // recursive.
    if (!value)
        reportProblem("missing key \"" + name + '"');
    return value.value_or("");
}

void Keys::set(const std::string& name, std::string value) {
    std::lock_guard lock(m_mutex);
    m_replaced[name] = std::move(value);
}
