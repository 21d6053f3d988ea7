#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/host/Engine.h"

#include <string_view>

namespace engine {

// Base of the managers that exist once for the whole run. The instance is the one placed in
// the scene, or else one added on first use to the persistent host object "[GameManager]",
// so managers and the routines they host survive every screen change.
template <class T> class SingleObject : public Component {
public:
    static constexpr std::string_view HostName = "[GameManager]";

    // Never absent once it returns. A manager destroyed since the last call is found or created
    // again, because the handle reads as empty once its target is gone.
    static T& instance() {
        if (T* live = m_Instance.Get()) {
            return *live;
        }
        Scene& scene = Engine::Current().GetScene();
        T* found = scene.FindComponent<T>();
        if (found == nullptr) {
            found = Host(scene).template GetOrAddComponent<T>();
        }
        m_Instance = Ref<T>(found);
        return *found;
    }

protected:
    SingleObject() = default;

private:
    static Object& Host(Scene& scene) {
        // An inactive host still counts, so there is never a second one.
        if (Object* host = scene.FindObject(HostName, true)) {
            return *host;
        }
        Object* host = scene.CreateObject(std::string(HostName));
        host->SetPersistent(true);
        return *host;
    }

    static inline Ref<T> m_Instance;
};

} // namespace engine
