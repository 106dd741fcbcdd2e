#pragma once

// The level editor of a development build: presses on the board cycle its cells, and a panel
// above the board (beside it in a landscape window) holds the level number and the title, the
// computer level, the boss flag, new shapes, the opening of campaign levels and saved files, a
// trial game against the chosen computer, and the save. Typing goes to the focused field, the
// level number or the title. It is the board's host in its scene, so a trial game records
// nothing.

#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "kit/Kit.h"
#include "levels/LevelDraft.h"
#include "play/BoardHost.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace hexaflip {

// One per editor scene, reached as the board's host (BoardHost::Current): nothing else calls it.
class EditorScreen : public engine::Component, public BoardHost {
  public:
    // Set by the layout.
    engine::ui::Label* EditModeLevelNumber = nullptr;
    engine::ui::Label* Title = nullptr;
    kit::SlicedImage* LevelNumberField = nullptr;  // the wells, lit while they have the focus
    kit::SlicedImage* TitleField = nullptr;
    engine::ui::Label* ComputerLevel = nullptr;
    engine::ui::Label* BossFlag = nullptr;
    engine::ui::Label* ShapeSize = nullptr;
    engine::ui::Label* ShapeStyle = nullptr;
    engine::ui::Label* PlayLabel = nullptr;
    engine::ui::Image* PlayIcon = nullptr;
    engine::Sprite PlaySprite, EditSprite;  // its icon for each way
    engine::ui::Label* Status = nullptr;
    engine::ui::RectTransform* Panel = nullptr;
    // Set by the scene.
    engine::Transform* GameBoard = nullptr;
    engine::Camera* GameCamera = nullptr;
    std::filesystem::path ExportFolder;
    int OpenLevel = 0;  // the campaign level to open first; 0 opens a new shape

    void Awake() override;
    void Start() override;
    void Update() override;

    // Controls.
    void OnClickLevelNumber();
    void OnClickTitle();
    void OnClickLevelDown();
    void OnClickLevelUp();
    void OnClickWeaker();
    void OnClickStronger();
    void OnClickBoss();
    void OnClickSizeDown();
    void OnClickSizeUp();
    void OnClickStyleDown();
    void OnClickStyleUp();
    void NewBoard();
    // Campaign level N, or the saved file CustomN.txt, to edit.
    void OpenCampaignLevel();
    void OpenCustomLevel();
    // A game against the chosen computer on the board as it stands; pressed again, back to
    // editing the board as it was.
    void PlayOrEdit();
    // Writes the board as "Custom" + level number + ".txt" into the export folder; what went
    // wrong shows in the status line. Does nothing in a release build.
    void SaveBoard();

    bool Trying() const { return trying; }
    const LevelDraft& Draft() const { return draft; }
    // The board being edited, as a level text.
    std::string EditedText() const;

    // The board's host.
    engine::Sequence UpdateScore(int player1Score, int player2Score, float pause) override;
    void ShowWinner(const GameResult& result) override;
    // No panel of the editor covers the board.
    bool TakesBoardPresses() const override { return true; }
    void ShowNoMoreMoves() override;
    void UpdateCamera(int x, int y) override;
    void ShowBossLevel(bool boss) override;
    void PlayBossAnimation() override {}
    bool RecordsResults() const override { return false; }

  private:
    void EditBoard(const std::string& levelText);
    void ShowDraft();
    void SetStatus(const std::string& text);
    // Said after opening a level whose title the title field could not hold whole.
    std::string TitleCutNote() const;
    void TakeTypedText();

    LevelDraft draft;
    bool trying = false;
    std::string editedText;  // the board of a trial, to go back to
};

// The editor's panel on `canvas` (the header's, so that the board stays below it) and its
// component.
EditorScreen* BuildEditorScreen(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
