#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of counted objects. One that nobody holds is freed at the end of the frame, so a plain pointer is good for the
/// rest of the frame. Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    /// Frees what nobody holds. The director calls this after each frame.
    static void freeUnreferenced();

protected:
    Ref() = default;

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;

    void retain() { ++m_holders; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    int m_holders = 0;
    bool m_awaitingFree = false;
    std::shared_ptr<bool> m_alive;
};

/// Keeps a counted object alive. T may be incomplete where the pointer is only declared, copied or dropped.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other.m_object, other.m_counted) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_counted)
            m_counted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    RefPtr(T* object, Ref* counted) : m_object(object), m_counted(counted) {
        if (m_counted)
            m_counted->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    Ref* m_counted = nullptr;
};

/// Points at a counted object without keeping it: null once that has been freed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : m_object(object), m_alive(object ? static_cast<Ref*>(object)->aliveFlag() : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

/// Makes a counted object by its constructor.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

/// Makes a T and runs its `init(args...)`. Null when that returns false. Unless something holds it by then (a parent,
/// a RefPtr), it is freed at the end of the frame.
template <class T, class... Args>
T* create(Args&&... args) {
    const RefPtr<T> object = makeRef<T>();
    return object->init(std::forward<Args>(args)...) ? object.get() : nullptr;
}

} // namespace engine
