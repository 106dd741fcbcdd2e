#include "editor/EditorScene.h"

#include <filesystem>

#include "editor/EditorScreen.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/Kit.h"

namespace hexaflip {

void BuildEditorScene(const GameSceneSettings& settings) {
    const BoardStage stage = BuildBoardStage();
    const kit::Kit kit = kit::Kit::Make();
    // On the header's canvas: the board keeps clear of it.
    EditorScreen* editor = BuildEditorScreen(kit, stage.Header);
    editor->GameBoard = stage.BoardRoot;
    editor->GameCamera = stage.Camera;
    editor->ExportFolder =
        settings.ExportFolder.empty()
            ? std::filesystem::path(engine::Application::persistentDataPath()) / "Boards"
            : std::filesystem::path(settings.ExportFolder);
    editor->OpenLevel = settings.Opening == Opening::Level ? settings.Level : 0;
}

}  // namespace hexaflip
