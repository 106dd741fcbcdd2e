#pragma once

// The local store's purchase flow: a panel with the product, its price, Buy and Cancel.

#include <functional>

#include "platform/PurchaseService.h"

namespace engine {
class Transform;
}

namespace hexaflip {

class PurchaseConfirmPanel {
  public:
    static constexpr const char* OBJECT_NAME = "PurchaseConfirm";

    // Opens the panel on `canvas`; `chosen` hears true for Buy, false for Cancel, once.
    static void Open(engine::Transform& canvas, const ProductMetadata& product,
                     std::function<void(bool bought)> chosen);
};

}  // namespace hexaflip
