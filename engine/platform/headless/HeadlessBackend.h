#pragma once

// A backend without a window, for tests and tools. Textures and text have sizes so that layout
// works; the quads of the last finished frame are kept for inspection; input comes from events
// a test queues.

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/headless/HeadlessAudio.h"

namespace engine {

class HeadlessBackend : public Backend {
  public:
    HeadlessBackend(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    void SetScreenSize(int width, int height);
    void QueueEvent(const InputEvent& event) { queued_.push_back(event); }

    // The quads of the last finished frame, in draw order.
    const std::vector<DrawQuad>& lastFrame() const { return lastFrame_; }
    Color lastClearColor() const { return lastClear_; }
    int frameCount() const { return frames_; }
    struct TextureInfo {
        int width;
        int height;
        std::string text;  // for rendered text
    };
    const TextureInfo* FindTexture(TextureId id) const;
    int liveTextures() const { return static_cast<int>(textures_.size()); }
    std::vector<std::string> savedFrames;
    std::vector<std::string> openedUrls;
    std::string persistentDataFolder = "/tmp/hexaflip-headless";

    HeadlessAudio audio;

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    // Reads the size of a PNG file; the pixels are plain white.
    Image LoadImage(const std::string& path) override;
    // About 0.55 of the size per character wide and 1.2 of it high.
    Image RenderText(const std::string& utf8, int pixelSize) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override { current_.push_back(InLayer(quad)); }
    void EndFrame() override;
    bool SaveFrame(const std::string& path) override;
    void PollEvents(std::vector<InputEvent>& events) override;
    AudioDevice& Audio() override { return audio; }
    std::string PersistentDataFolder() override { return persistentDataFolder; }
    bool OpenUrl(const std::string& url) override;
    // Only counted: there is no window.
    bool ToggleFullscreen() override {
        ++fullscreenToggles;
        return true;
    }
    bool IsFullscreen() const override { return fullscreenToggles % 2 == 1; }
    int fullscreenToggles = 0;
    void AllowScreenSaver(bool allowed) override { screenSaverAllowed = allowed; }
    bool screenSaverAllowed = true;
    std::vector<std::string> PreferredLocales() override { return preferredLocales; }
    std::vector<std::string> preferredLocales;

  private:
    int width_;
    int height_;
    TextureId nextTexture_ = 1;
    std::map<TextureId, TextureInfo> textures_;
    std::vector<DrawQuad> current_;
    std::vector<DrawQuad> lastFrame_;
    Color lastClear_;
    Color currentClear_;
    int frames_ = 0;
    std::vector<InputEvent> queued_;
    std::string lastText_;
};

}  // namespace engine
