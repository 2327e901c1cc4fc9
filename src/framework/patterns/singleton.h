#pragma once

#include <mutex>

#include "framework/prelude.h"

/// The base of a component of which the scene holds one. It finds that one; it never creates it.
template <class T>
class Singleton : public Component {
public:
    /// Null when the scene has none.
    static T* Instance() {
        const std::scoped_lock lock(_lock);
        if (!_instance) _instance = Scene::Current().Find<T>();
        return _instance;
    }

private:
    static inline std::mutex _lock;
    static inline Handle<T> _instance;
};
