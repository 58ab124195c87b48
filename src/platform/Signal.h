#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Action = std::function<void()>;

// The only owner of a listener, timer, tween or load: dropping or overwriting the handle cancels it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    // A timer or tween also says where it keeps the fact that it has run its course.
    explicit Subscription(std::shared_ptr<void> subject, const bool* spent = nullptr)
        : owned(std::move(subject))
        , spent(spent)
    {
    }
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel()
    {
        owned.reset();
        spent = nullptr;
    }
    // Neither cancelled nor run out.
    explicit operator bool() const { return owned != nullptr && !(spent && *spent); }

private:
    std::shared_ptr<void> owned;
    const bool* spent = nullptr; // Inside what is owned.
};

// Listeners run in the order they were added. One added during an event hears the next; one dropped is not called.
template<typename... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Listeners = std::vector<std::weak_ptr<Listener>>;

    Subscription listen(Listener listener)
    {
        forgetDropped();
        auto owned = std::make_shared<Listener>(std::move(listener));
        entries.push_back(owned);
        return Subscription(std::move(owned));
    }

    void emit(Args... args)
    {
        forgetDropped();
        ++emitting;
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (const auto listener = entries[i].lock())
                (*listener)(args...);
        }
        --emitting;
    }

    const Listeners& listeners() const { return entries; }

private:
    void forgetDropped()
    {
        if (emitting == 0)
            std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
    }

    Listeners entries;
    int emitting = 0;
};

} // namespace platform
