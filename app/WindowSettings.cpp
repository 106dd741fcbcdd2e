/*
 * Turns a window placement into a small JSON record and back, and keeps that record in the data
 * folder. Loading gives the file's text to ParseWindowSettings, which accepts a record whole or
 * not at all; saving formats the placement and replaces the file atomically. A failed load comes
 * back as an empty optional, a failed save as false.
 */
#include "app/WindowSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "progress/AtomicFile.h"

namespace hexaflip {

namespace {

using nlohmann::ordered_json;

// Larger than any screen: a number beyond it is not a window.
constexpr int LARGEST_COORDINATE = 1 << 16;

std::string PathIn(const std::string& dataFolder) {
    return dataFolder + "/" + WINDOW_SETTINGS_FILE;
}

// Only an integer within the range passes: 800.5 or "800" gives none. The value is compared as a
// long long, since 5000000000 cut to an int first might look like a valid number.
std::optional<int> Coordinate(const ordered_json& record, const char* name, int least) {
    const auto found = record.find(name);
    if (found == record.end() || !found->is_number_integer())
        return std::nullopt;
    const auto value = found->get<long long>();
    if (value < least || value > LARGEST_COORDINATE)
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::string FormatWindowSettings(const engine::WindowPlacement& placement) {
    ordered_json record;
    record["display"] = placement.display;
    record["x"] = placement.window.x;
    record["y"] = placement.window.y;
    record["width"] = placement.window.width;
    record["height"] = placement.window.height;
    record["fullscreen"] = placement.fullscreen;
    return record.dump(2) + "\n";
}

std::optional<engine::WindowPlacement> ParseWindowSettings(const std::string& text) {
    // With exceptions off, damaged text parses to a discarded value, which is no object, so it
    // ends in the same test.
    const ordered_json record = ordered_json::parse(text, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    const auto display = Coordinate(record, "display", 0);
    // A place may be negative, as on a screen left of or above the main one; a width or height has
    // to be at least 1.
    const auto x = Coordinate(record, "x", -LARGEST_COORDINATE);
    const auto y = Coordinate(record, "y", -LARGEST_COORDINATE);
    const auto width = Coordinate(record, "width", 1);
    const auto height = Coordinate(record, "height", 1);
    const auto fullscreen = record.find("fullscreen");
    if (!display || !x || !y || !width || !height || fullscreen == record.end() ||
        !fullscreen->is_boolean())
        return std::nullopt;
    return engine::WindowPlacement{*display, {*x, *y, *width, *height}, fullscreen->get<bool>()};
}

std::optional<engine::WindowPlacement> LoadWindowSettings(const std::string& dataFolder) {
    std::ifstream file(PathIn(dataFolder), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseWindowSettings(text.str());
}

bool SaveWindowSettings(const std::string& dataFolder, const engine::WindowPlacement& placement) {
    try {
        WriteFileAtomically(PathIn(dataFolder), FormatWindowSettings(placement));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace hexaflip
