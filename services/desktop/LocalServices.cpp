/*
 * Builds one object that carries a canvas and the three local services, each of which registers
 * itself in its Awake. The options are set after AddComponent; that is early enough because the
 * services read them in Update or on request, not in Awake.
 */
#include "services/desktop/LocalServices.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "progress/SaveFile.h"
#include "services/desktop/LocalAdsService.h"
#include "services/desktop/LocalGameService.h"
#include "services/desktop/LocalStore.h"

namespace hexaflip {

std::string LocalGameServiceFile(const std::string& persistentDataPath) {
    return persistentDataPath + SaveFile::FOLDER + "/" + LocalGameService::FILE_NAME;
}

engine::GameObject* InstallLocalServices(const LocalServiceOptions& options) {
    auto* object = engine::GameObject::Create("LocalServices");
    engine::DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->sortOrder = LOCAL_SERVICES_SORT_ORDER;

    auto* ads = object->AddComponent<LocalAdsService>();
    ads->Available = options.Ads;
    ads->Canvas = object->transform;

    auto* store = object->AddComponent<LocalStore>();
    store->Available = options.Store;
    store->Canvas = object->transform;

    auto* gameService = object->AddComponent<LocalGameService>();
    gameService->Available = options.GameService;
    gameService->Canvas = object->transform;
    const std::string dataFolder = engine::Application::persistentDataPath();
    // With no data folder the path stays empty, which keeps the record in memory instead of
    // building a path from nothing.
    if (!dataFolder.empty())
        gameService->FilePath = LocalGameServiceFile(dataFolder);
    return object;
}

}  // namespace hexaflip
