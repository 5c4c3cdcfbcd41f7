#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

/// Who a registration belongs to. Derive from it or hold one: its registrations end when it does.
class HandlerTarget {
public:
    HandlerTarget() = default;
    HandlerTarget(const HandlerTarget&) = delete;
    HandlerTarget& operator=(const HandlerTarget&) = delete;

private:
    template <class, class>
    friend class HandlerTable;

    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

/// Handlers by key, in the order of their registration. While they are being called they may come, go and die: a new
/// one waits for the next round, and one that has gone is skipped.
template <class Key, class Handler>
class HandlerTable {
public:
    void add(const Key& key, const HandlerTarget& target, Handler handler) {
        Entries& entries = m_entries[key];
        std::erase_if(entries, [](const auto& entry) { return entry->target.expired(); });
        entries.push_back(std::make_shared<Entry>(Entry{target.m_life, std::move(handler)}));
    }

    /// A handler that the target has already stays in place.
    void addFirst(const Key& key, const HandlerTarget& target, Handler handler) {
        if (std::ranges::none_of(m_entries[key], [&](const auto& entry) { return entry->isOf(target); }))
            add(key, target, std::move(handler));
    }

    void replace(const Key& key, const HandlerTarget& target, Handler handler) {
        remove(key, target);
        add(key, target, std::move(handler));
    }

    void remove(const Key& key, const HandlerTarget& target) {
        for (const auto& entry : entriesOf(key))
            if (entry->isOf(target))
                entry->target.reset();
    }

    void clear() {
        for (const auto& [key, entries] : m_entries)
            for (const auto& entry : entries)
                entry->target.reset();
        m_entries.clear();
    }

    /// Whether anything has been registered under the key since the last `clear`, even if it has gone again.
    bool wasUsed(const Key& key) const { return m_entries.contains(key); }

    template <class... Args>
    void call(const Key& key, const Args&... args) const {
        forEach(key, [&](const Handler& handler) { handler(args...); });
    }

    template <class Visit>
    void forEach(const Key& key, Visit visit) const {
        for (const auto& entry : entriesOf(key))
            if (!entry->target.expired())
                visit(entry->handler);
    }

private:
    struct Entry {
        std::weak_ptr<const void> target;
        Handler handler;

        bool isOf(const HandlerTarget& other) const { return target.lock() == other.m_life; }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries entriesOf(const Key& key) const { return wasUsed(key) ? m_entries.at(key) : Entries(); }

    std::map<Key, Entries> m_entries;
};
