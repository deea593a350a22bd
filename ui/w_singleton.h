#pragma once
// The base of a scene singleton: the first active one found is the instance, a second one
// destroys its own object. Not kept across scene loads: each scene holds its own.

#include "engine/core/core.h"

namespace Lumisk::Widget {

template <typename T>
class wSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!m_instance || m_instance->IsDestroyRequested()) m_instance = engine::FindObjectOfType<T>();
        return m_instance.Get();
    }

    void Awake() override { Register(); }

protected:
    // False when another instance holds the place and this one's object goes.
    bool Register() {
        if (!m_instance || m_instance->IsDestroyRequested()) m_instance = static_cast<T*>(this);
        if (m_instance.Get() == this) return true;
        engine::Destroy(gameObject());
        return false;
    }
    static inline engine::Handle<T> m_instance;
};

}  // namespace Lumisk::Widget
