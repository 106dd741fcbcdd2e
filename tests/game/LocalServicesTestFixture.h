#pragma once

// The game scene with the local services a desktop player uses, whose files go to a data
// folder of the test's own.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameSceneTestFixture.h"
#include "engine/ui/Label.h"
#include "progress/OleDate.h"
#include "services/desktop/LocalAdsService.h"
#include "services/desktop/LocalGameService.h"
#include "services/desktop/LocalServices.h"
#include "services/desktop/LocalStore.h"

namespace gametest {

class LocalServicesTest : public GameSceneTest {
  protected:
    std::filesystem::path dataFolder = MakeDataFolder();
    engine::GameObject* services = nullptr;

    // `settings`, for example, to find the built assets.
    explicit LocalServicesTest(engine::EngineSettings settings = {})
        : GameSceneTest(std::move(settings)) {
        Install({});
    }
    ~LocalServicesTest() override {
        std::error_code error;
        std::filesystem::remove_all(dataFolder, error);
    }

    // Replaces the services' object, as a new run of the program would make it.
    void Install(hexaflip::LocalServiceOptions options) {
        if (services)
            engine::Destroy(services);
        backend.persistentDataFolder = dataFolder.string();
        services = hexaflip::InstallLocalServices(options);
    }

    hexaflip::LocalAdsService& Ads() {
        return *services->GetComponent<hexaflip::LocalAdsService>();
    }
    hexaflip::LocalStore& Store() { return *services->GetComponent<hexaflip::LocalStore>(); }
    hexaflip::LocalGameService& GameService() {
        return *services->GetComponent<hexaflip::LocalGameService>();
    }
    std::filesystem::path ServiceFile() const {
        return hexaflip::LocalGameServiceFile(dataFolder.string());
    }

    // The game scene on its start panel, with that many hearts and no heart due from the timer.
    void OpenGame(int hearts) {
        OpenScene({});
        Play().ShowStartPanel();
        Record().Hearts = hearts;
        Record().TimeToRefill = hexaflip::OleDate::AddMinutes(hexaflip::OleDate::Now(), 60);
    }

    static bool GameRunning() {
        return Play().CurrentTurn() == hexaflip::PlayerTurn::Player1Turn &&
               !Play().DisableBoardClicks && !Play().DialogOutOfLives->activeSelf();
    }

    // Presses the control of that name; false when there is none to press.
    bool PressControl(const char* name) {
        engine::GameObject* control = engine.FindObject(name);
        if (!control || !control->activeInHierarchy())
            return false;
        const bool pressed = engine.Press(control);
        RunFrames(1);
        return pressed;
    }

    // The text of the first label of that name, or "" when there is none.
    std::string TextOf(const char* name) const {
        engine::GameObject* object = engine.FindObject(name);
        auto* label = object ? object->GetComponent<engine::ui::Label>() : nullptr;
        return label ? label->text : std::string();
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

  private:
    static std::filesystem::path MakeDataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hexaflip-services-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a test folder");
        return pattern;
    }
};

}  // namespace gametest
