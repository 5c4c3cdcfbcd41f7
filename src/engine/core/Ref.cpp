#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref*> unreferenced;

} // namespace

void Ref::release() {
    if (--m_holders == 0 && !std::exchange(m_awaitingFree, true))
        unreferenced.push_back(this);
}

const std::shared_ptr<bool>& Ref::aliveFlag() {
    if (!m_alive)
        m_alive = std::make_shared<bool>(true);
    return m_alive;
}

void Ref::freeUnreferenced() {
    while (!unreferenced.empty()) {
        for (Ref* object : std::exchange(unreferenced, {})) {
            if (object->m_holders > 0) {
                object->m_awaitingFree = false;
                continue;
            }
            // The mark stays set, so a destructor that briefly holds its own object does not queue it again.
            if (object->m_alive)
                *object->m_alive = false;
            delete object;
        }
    }
}

} // namespace engine
