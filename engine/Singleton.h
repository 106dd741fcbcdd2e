#pragma once

// The single-instance rule of a manager: the first live copy becomes `instance`; a second copy
// destroys its own object. Derived classes call ClaimInstance() first thing in Awake:
//
//   class SoundManager : public engine::Singleton<SoundManager> {
//       void Awake() override { if (!ClaimInstance()) return; ... }
//   };

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

template <class T>
class Singleton : public Component {
  public:
    static inline T* instance = nullptr;

    ~Singleton() override {
        if (owner_ == this) {
            owner_ = nullptr;
            instance = nullptr;
        }
    }

    // True when this copy is (now) the instance; otherwise its object is destroyed.
    bool ClaimInstance() {
        if (instance == nullptr || instance->IsDestroyed()) {
            instance = static_cast<T*>(this);
            owner_ = this;
        }
        if (owner_ == this)
            return true;
        Destroy(gameObject);
        return false;
    }

    void Awake() override { ClaimInstance(); }

  private:
    // Compared in the destructor, where the derived part is already gone.
    static inline const Singleton* owner_ = nullptr;
};

}  // namespace engine
