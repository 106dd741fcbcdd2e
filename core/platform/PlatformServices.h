#pragma once

// The platform's three services. The program installs the ones it has (the local services on
// a desktop, fakes in tests); until then, and for any left out, a stand-in is installed that
// has nothing to offer: no video is ever ready, the store fails to initialise, sign-in fails.

#include "platform/AdsService.h"
#include "platform/GameServiceClient.h"
#include "platform/PurchaseService.h"

namespace hexaflip {

class PlatformServices {
  public:
    // Never null.
    static AdsService& Ads();
    static PurchaseService& Purchase();
    static GameServiceClient& GameService();

    // Installs a service, or the stand-in for nullptr. The caller keeps it alive while it is
    // installed.
    static void SetAds(AdsService* service);
    static void SetPurchase(PurchaseService* service);
    static void SetGameService(GameServiceClient* service);
};

// Installs the given services for one scope (null ones stay as they are), then puts back the
// ones before.
class ScopedPlatformServices {
  public:
    ScopedPlatformServices(AdsService* ads, PurchaseService* purchase,
                           GameServiceClient* gameService);
    ~ScopedPlatformServices();
    ScopedPlatformServices(const ScopedPlatformServices&) = delete;
    ScopedPlatformServices& operator=(const ScopedPlatformServices&) = delete;

  private:
    AdsService* previousAds_;
    PurchaseService* previousPurchase_;
    GameServiceClient* previousGameService_;
};

}  // namespace hexaflip
