#pragma once

// The pictures on the game's buttons, drawn by code (see KitArt).

namespace hexaflip::kit {

enum class Icon {
    None,
    Play,
    Levels,
    TwoPlayers,
    Help,
    Trophy,
    Leaderboard,
    MoreGames,
    Music,
    Sound,
    Pause,
    Restart,
    GiveUp,
    Close,
    Home,
    Next,
    ArrowLeft,
    ArrowRight,
    Heart,
    Video,
    Refill,
    Check,
    Lock,
    Settings,
    Minus,
    Plus,
};

inline constexpr int ICON_COUNT = static_cast<int>(Icon::Plus) + 1;

}  // namespace hexaflip::kit
