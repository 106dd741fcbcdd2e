/*
 * Gives SDL tests an offscreen backend and the helpers to judge what it draws. A test draws
 * through the fixture's backend, fetches the finished frame by way of a PNG in a scratch folder,
 * then samples single pixels and compares them within a tolerance. Environment variables a test
 * needs can be tied to a scope, whose end puts the old state back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/platform/sdl/SdlBackend.h"

namespace engine::testing_support {

struct Rgba {
    int r, g, b, a;
};

// x and y must lie inside the image. Pixels are four bytes each, row after row: at width 200,
// pixel (3, 2) starts at byte (2 * 200 + 3) * 4 = 1612.
inline Rgba PixelAt(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Alpha is not compared.
inline bool Near(Rgba pixel, Rgba expected, int tolerance = 8) {
    return std::abs(pixel.r - expected.r) <= tolerance &&
           std::abs(pixel.g - expected.g) <= tolerance &&
           std::abs(pixel.b - expected.b) <= tolerance;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may no longer hold the old value
        // after setenv.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// An offscreen backend and a scratch folder for the frames it saves.
class OffscreenTest : public ::testing::Test {
  protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 150;

    void SetUp() override {
        backend_ = SdlBackend::CreateOffscreen(WIDTH, HEIGHT);
        // Process id and test name keep tests that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("hexaflip-sdl-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Saves the last finished frame and reads it back as the file holds it.
    Image SavedFrame() {
        const std::string path = (folder_ / "frame.png").string();
        EXPECT_TRUE(backend_->SaveFrame(path));
        return backend_->LoadImage(path);
    }

    std::unique_ptr<SdlBackend> backend_;
    std::filesystem::path folder_;
};

}  // namespace engine::testing_support
