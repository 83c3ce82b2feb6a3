#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

/// Logs an exception that escaped a handler; defined with the log so that this header stays light.
void LogEscapedException(std::exception_ptr error);

/// The life of the application itself: owner of subscriptions and callbacks that must outlive every scene object
/// (the bootstrap's actions, a screen's handler for its own closing). It never ends.
const Lifetime& ApplicationLifetime();

/// Names one subscription, for removing it without its owner.
struct SubscriptionToken {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

/// A multicast notification. Every subscription names an owner (anything with a `Lifetime`) and ends by itself when
/// that owner dies. `Raise` calls the handlers that were subscribed when it began, in subscription order; handlers
/// may subscribe, unsubscribe and destroy while it runs. An exception out of a handler is logged and the others
/// still run. Main thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Calls `(owner.*method)(args...)` on every raise while `owner` lives.
    template <class Owner>
    SubscriptionToken Subscribe(Owner& owner, void (Owner::*method)(Args...)) {
        Entry entry = MakeEntry(owner.GetLifetime(), [&owner, method](Args... args) { (owner.*method)(args...); });
        static_assert(sizeof(method) <= sizeof(entry.methodKey));
        std::memcpy(entry.methodKey, &method, sizeof(method));
        entry.methodSize = sizeof(method);
        return Add(std::move(entry));
    }

    /// Calls `handler(args...)` on every raise while `owner` lives.
    template <class Owner, class F>
    SubscriptionToken Subscribe(const Owner& owner, F&& handler) {
        return Add(MakeEntry(owner.GetLifetime(), Handler(std::forward<F>(handler))));
    }

    /// Calls `handler` while `lifetime` lasts.
    template <class F>
    SubscriptionToken SubscribeFor(const Lifetime& lifetime, F&& handler) {
        return Add(MakeEntry(lifetime, Handler(std::forward<F>(handler))));
    }

    /// Removes the newest subscription of `owner` to `method`; nothing when there is none.
    template <class Owner>
    void Unsubscribe(const Owner& owner, void (Owner::*method)(Args...)) {
        const LifetimeId id(owner.GetLifetime());
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (!it->removed && it->owner == id && it->methodSize == sizeof(method) &&
                std::memcmp(it->methodKey, &method, sizeof(method)) == 0) {
                Remove(*it);
                return;
            }
        }
    }

    /// Removes every subscription of `owner`.
    template <class Owner>
    void UnsubscribeAll(const Owner& owner) {
        const LifetimeId id(owner.GetLifetime());
        for (Entry& entry : _entries) {
            if (entry.owner == id) {
                Remove(entry);
            }
        }
    }

    void Unsubscribe(SubscriptionToken token) {
        for (Entry& entry : _entries) {
            if (entry.token == token.value) {
                Remove(entry);
                return;
            }
        }
    }

    void Clear() {
        for (Entry& entry : _entries) {
            Remove(entry);
        }
    }

    void Raise(Args... args) {
        const std::size_t count = _entries.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].removed) {
                continue;
            }
            if (!_entries[i].owner.IsAlive()) {
                Remove(_entries[i]);
                continue;
            }
            // Entries are only marked while raising and handlers live on the heap, so this stays valid even when
            // the handler subscribes (growing the list) or unsubscribes itself.
            Handler* handler = _entries[i].handler.get();
            try {
                (*handler)(args...);
            } catch (...) {
                LogEscapedException(std::current_exception());
            }
        }
        if (--_raising == 0 && _removedCount > 0) {
            Compact();
        }
    }

    void operator()(Args... args) { Raise(args...); }

    /// Live subscriptions (those whose owner still lives).
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Entry& entry : _entries) {
            count += (!entry.removed && entry.owner.IsAlive()) ? 1 : 0;
        }
        return count;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        LifetimeId owner;
        std::unique_ptr<Handler> handler;
        std::uint64_t token = 0;
        alignas(std::max_align_t) unsigned char methodKey[2 * sizeof(void*)] = {};
        std::size_t methodSize = 0;
        bool removed = false;
    };

    static Entry MakeEntry(const Lifetime& owner, Handler handler) {
        Entry entry;
        entry.owner = LifetimeId(owner);
        entry.handler = std::make_unique<Handler>(std::move(handler));
        return entry;
    }

    SubscriptionToken Add(Entry entry) {
        static std::uint64_t nextToken = 0;
        entry.token = ++nextToken;
        const SubscriptionToken token{entry.token};
        if (_raising == 0 && _removedCount > 0) {
            Compact();
        }
        _entries.push_back(std::move(entry));
        return token;
    }

    void Remove(Entry& entry) {
        if (entry.removed) {
            return;
        }
        entry.removed = true;
        ++_removedCount;
        if (_raising == 0) {
            Compact();
        }
    }

    void Compact() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
        _removedCount = 0;
    }

    std::vector<Entry> _entries;
    int _raising = 0;
    std::size_t _removedCount = 0;
};

} // namespace engine
