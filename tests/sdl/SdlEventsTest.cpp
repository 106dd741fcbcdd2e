#include <SDL.h>

#include <csignal>

#include "tests/sdl/SdlTestSupport.h"

namespace engine {
namespace {

// Events pushed into SDL's queue as the platform would send them; the offscreen backend reads
// the same queue as a window does.
class SdlEvents : public testing::Test {
  protected:
    // The finger test scales its fractions by this size.
    void SetUp() override { backend_ = SdlBackend::CreateOffscreen(400, 300); }

    // The list starts empty, so it holds just what this call added. A second Poll in the same test
    // sees the events pushed since the first.
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> events;
        backend_->PollEvents(events);
        return events;
    }

    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative number on error. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        Push(e);
    }

    static void PushKeyUp(SDL_Keycode key, int modifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = static_cast<Uint16>(modifiers);
        Push(e);
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The touch
    // device is the same for all fingers here, so they differ by finger id alone.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }

    // Positions are whole pixels here, unlike those of fingers. The mouse id is a parameter so
    // that one helper can send both real clicks and the copies SDL makes of touches.
    static void PushMouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }

    std::unique_ptr<SdlBackend> backend_;
};

std::vector<InputEventType> Types(const std::vector<InputEvent>& events) {
    std::vector<InputEventType> types;
    for (const InputEvent& e : events) {
        types.push_back(e.type);
    }
    return types;
}

TEST_F(SdlEvents, KeyReleasesGiveLowerCaseCharactersAndEscape) {
    PushKeyUp(SDLK_s);
    PushKeyUp(SDLK_ESCAPE);
    PushKeyUp(SDLK_AC_BACK);  // a phone's back button
    PushKeyUp(SDLK_LSHIFT);   // no character: ignored
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_s;
    Push(down);  // presses are not releases
    const auto events = Poll();
    // Five events went in; Shift and the key press leave nothing. This is an ASSERT because the
    // indexing below needs all three entries.
    ASSERT_EQ(events.size(), 3u);
    for (const InputEvent& e : events) {
        EXPECT_EQ(e.type, InputEventType::KeyUp);
    }
    EXPECT_EQ(events[0].key, 's');
    EXPECT_EQ(events[1].key, KEY_ESCAPE);
    EXPECT_EQ(events[2].key, KEY_ESCAPE);
}

TEST_F(SdlEvents, KeysWithoutACharacterHaveCodesOfTheirOwn) {
    const std::pair<SDL_Keycode, int> keys[] = {
        {SDLK_RETURN, KEY_RETURN}, {SDLK_KP_ENTER, KEY_RETURN}, {SDLK_LEFT, KEY_LEFT},
        {SDLK_RIGHT, KEY_RIGHT},   {SDLK_F11, KEY_F11},         {SDLK_UP, KEY_UP},
        {SDLK_DOWN, KEY_DOWN},     {SDLK_TAB, KEY_TAB},         {SDLK_F1, KEY_F1},
        {SDLK_SPACE, KEY_SPACE}};
    for (const auto& [sdl, key] : keys)
        PushKeyUp(sdl);
    const auto events = Poll();
    ASSERT_EQ(events.size(), std::size(keys));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, InputEventType::KeyUp);
        EXPECT_EQ(events[i].key, keys[i].second) << i;
    }
}

// Characters come as the keyboard makes them, with Backspace in its place among them: on its
// press, each repeat too, as the characters come on theirs.
TEST_F(SdlEvents, TypedTextKeepsItsOrderWithBackspace) {
    const auto pushText = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds a fixed-size array: a longer string would be cut, but still end in a
        // zero.
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        Push(e);
    };
    const auto pushBackspace = [](Uint32 type, Uint8 repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_BACKSPACE;
        e.key.repeat = repeat;
        Push(e);
    };
    pushText("R");
    pushText("\xc3\xa9");  // one character, two bytes
    pushBackspace(SDL_KEYDOWN, 0);
    pushBackspace(SDL_KEYDOWN, 1);
    pushBackspace(SDL_KEYUP, 0);  // the release types nothing
    pushText(" ");
    const auto events = Poll();
    ASSERT_EQ(events.size(), 5u);
    // Six pushes give five events. Backspace comes as a Text event holding "\b", so a reader
    // handles typing and deleting as one ordered stream.
    const std::string expected[] = {"R", "\xc3\xa9", "\b", "\b", " "};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, InputEventType::Text) << i;
        EXPECT_EQ(events[i].text, expected[i]) << i;
    }
}

TEST_F(SdlEvents, FingersAreOnePointerInPixelsAndTheirMiceAreDropped) {
    PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 100, 150);  // SDL's copy of the touch
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is ignored
    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    // Lifting the ignored finger must not end the press, as finger 7 is still down.
    PushFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    const auto events = Poll();
    ASSERT_EQ(Types(events), (std::vector{InputEventType::PointerDown, InputEventType::PointerMove,
                                          InputEventType::PointerUp}));
    // Fractions times the 400 by 300 screen: 0.25 * 400 = 100 and 0.5 * 300 = 150. The lift at
    // 0.25 gives y = 75.
    EXPECT_FLOAT_EQ(events[0].x, 100);
    EXPECT_FLOAT_EQ(events[0].y, 150);
    EXPECT_FLOAT_EQ(events[1].x, 200);
    EXPECT_FLOAT_EQ(events[2].y, 75);
}

TEST_F(SdlEvents, RealMouseButtonsArePointerPresses) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 30, 40);
    // Released one pixel away from the press, so that mixing up the two positions would show.
    PushMouseButton(SDL_MOUSEBUTTONUP, 0, 31, 41);
    const auto events = Poll();
    ASSERT_EQ(Types(events), (std::vector{InputEventType::PointerDown, InputEventType::PointerUp}));
    EXPECT_FLOAT_EQ(events[0].x, 30);
    EXPECT_FLOAT_EQ(events[1].y, 41);
}

TEST_F(SdlEvents, MinimiseAndBackgroundPauseButLosingFocusDoesNot) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);  // already paused: no second Pause
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);  // e.g. after un-maximising: not a Resume
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Six pushes, two results: Pause from the minimise and Resume from the first restore. An event
    // counts only if it changes the paused state.
    EXPECT_EQ(Types(Poll()), (std::vector{InputEventType::Pause, InputEventType::Resume}));

    // Now from the running state: going to the background is enough to pause by itself, and coming
    // back resumes.
    Push(background);
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    Push(foreground);
    EXPECT_EQ(Types(Poll()), (std::vector{InputEventType::Pause, InputEventType::Resume}));
}

TEST_F(SdlEvents, WindowCloseAndQuitGiveOneQuit) {
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL can send both when the last window closes, so the two requests in one poll must count as
    // one.
    Push(quit);
    EXPECT_EQ(Types(Poll()), (std::vector{InputEventType::Quit}));
}

TEST_F(SdlEvents, ResizeIsReported) {
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(Types(Poll()), (std::vector{InputEventType::Resized}));
    EXPECT_EQ(backend_->ScreenWidth(), 400);  // offscreen frames keep their size
}

// SDL's own handlers turn the signals into a quit request: the game then saves and ends.
class SdlSignals : public SdlEvents, public testing::WithParamInterface<int> {};

TEST_P(SdlSignals, SignalBecomesQuit) {
    // std::raise returns after the handler has run, so the poll needs no wait. Without a handler
    // either signal would end the test process.
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_EQ(Types(Poll()), (std::vector{InputEventType::Quit}));
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, SdlSignals, testing::Values(SIGTERM, SIGINT));

// Shift+Tab goes back; Ctrl+Q quits as closing the window does, and is no 'q'.
TEST_F(SdlEvents, ChordsOfTheDesktop) {
    PushKeyUp(SDLK_TAB, KMOD_LSHIFT);
    PushKeyUp(SDLK_q, KMOD_RCTRL);
    PushKeyUp(SDLK_q);
    const auto events = Poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].key, KEY_BACKTAB);
    EXPECT_EQ(events[1].type, InputEventType::Quit);
    EXPECT_EQ(events[2].key, 'q');
}

// A game controller's buttons and left stick are the keys that play: one push of the stick is
// one step, however long it is held.
TEST_F(SdlEvents, AGameControllerPlaysByTheSameKeys) {
    const auto button = [](SDL_GameControllerButton which) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(which);
        Push(e);
    };
    const auto stick = [](SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        Push(e);
    };
    button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    button(SDL_CONTROLLER_BUTTON_A);
    button(SDL_CONTROLLER_BUTTON_B);
    button(SDL_CONTROLLER_BUTTON_START);
    stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    stick(SDL_CONTROLLER_AXIS_LEFTX, 32000);  // still held: no second step
    stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    std::vector<int> keys;
    for (const InputEvent& event : Poll())
        keys.push_back(event.key);
    EXPECT_EQ(keys, (std::vector<int>{KEY_UP, KEY_RETURN, KEY_ESCAPE, KEY_PAUSE, KEY_RIGHT,
                                      KEY_LEFT, KEY_DOWN}));
}

}  // namespace
}  // namespace engine
