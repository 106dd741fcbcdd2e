#include "editor/EditorScene.h"

#include <filesystem>

#include "editor/EditorScreen.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/Kit.h"
#include "play/BoardCursor.h"
#include "screens/ScreenKeys.h"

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
    // The keys of every screen: Tab over the controls, the arrows on the board; Space types into
    // the title rather than pressing.
    auto* keys = engine::GameObject::Create("EditorKeys")->AddComponent<ScreenKeys>();
    keys->Canvas = stage.Header;
    keys->SpacePresses = false;
    keys->Cursor = engine::GameObject::Create("BoardCursor")->AddComponent<BoardCursor>();
}

}  // namespace hexaflip
