#pragma once

// Tells a callback that a service keeps whether the component that asked for it still
// exists: the component holds the token, the callback a watcher of it.

#include <memory>

namespace hexaflip {

class LifeToken {
  public:
    using Watcher = std::weak_ptr<const char>;
    Watcher Watch() const { return token_; }
    static bool Alive(const Watcher& watcher) { return !watcher.expired(); }

  private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

}  // namespace hexaflip
