/*
 * Tests the window layer that puts the machine on a real desktop: pacing of refreshes, scaling,
 * mouse and key translation, and the window loop. The first four are called directly with made-up
 * times, sizes and events. The window tests run a program under SDL's dummy video driver and talk
 * to it through the SDL event queue or a signal.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <numeric>

#include "driver/resident_driver.h"
#include "parts/cavern/cavern.h"
#include "tests/harness.h"
#include "window/key_translation.h"
#include "window/pacer.h"
#include "window/pointer.h"
#include "window/scaler.h"
#include "window/window.h"

namespace dulm {
namespace {

using namespace std::chrono_literals;

// The helper gives the time to show a picture in milliseconds, or -1 to skip it. At 1.04 s the
// pacer is 60 ms late and skips; at 1.30 s it is 100 ms late, but the last picture is 280 ms old,
// so one is shown at once. After the long stall the schedule is moved, so 1.52 falls 20 ms after
// 9,000 rather than far in the past.
TEST(Pacer, SleepsWhenEarlySkipsWhenLateAndWritesOffAStall) {
    const WallClock::time_point start;
    Pacer pacer = StartPacer(start);
    const auto schedule = [&](double machineSeconds, WallClock::duration wall) {
        const auto due =
            ScheduleRefresh(pacer, Round(machineSeconds * cyclesPerSecond), start + wall);
        return due ? std::chrono::round<std::chrono::milliseconds>(*due - start).count() : -1;
    };
    EXPECT_EQ(schedule(1.00, 990ms), 1000);
    EXPECT_EQ(schedule(1.02, 1025ms), 1025);
    EXPECT_EQ(schedule(1.04, 1100ms), -1);
    EXPECT_EQ(schedule(1.12, 1101ms), 1120);  // it has caught up
    EXPECT_EQ(schedule(1.30, 1400ms), 1400);  // late, but a picture is overdue
    EXPECT_EQ(schedule(1.50, 9000ms), 9000);
    EXPECT_EQ(schedule(1.52, 9001ms), 9020);
}

TEST(Scaler, GivesEveryPixelTheSameAreaBetweenBlackBars) {
    struct Case {
        Size window;
        int left;
        int top;
    };
    // One scaler serves all the sizes, so a change of window size is covered as well.
    Scaler scaler;
    for (const auto& [window, left, top] :
         {Case{{960, 720}, 0, 0}, {{1920, 1080}, 240, 0}, {{500, 775}, 0, 200}}) {
        // The area is in window pixels for one source pixel: 960 * 720 / 64,000 = 10.8. Dividing
        // by 1.0 first keeps the fraction.
        const double area =
            (window.width - 2 * left) * (window.height - 2 * top) / 1.0 / screenBytes;
        for (const int lit : {0, 321, 642, screenBytes - 1}) {
            ScreenImage image;
            image[lit].green = 255;
            ScaleImage(scaler, image, window);
            double green = 0;
            // Only green is lit, so shifting by 8 leaves the green level, and partly covered
            // pixels add their share to the sum.
            for (const Pixel pixel : scaler.pixels) green += (pixel >> 8) / 255.0;
            EXPECT_NEAR(green, area, 0.1);
            EXPECT_EQ(scaler.pixels[top * window.width + left], lit == 0 ? 0x00FF00 : 0);
        }
    }
    ScaleImage(scaler, {}, {1, 1});
    EXPECT_EQ(scaler.pixels, std::vector<Pixel>{0});
}

// The picture is shown at 4:3, so a unit differs by axis: at 960 by 720 it is 3 pixels across and
// 3.6 down, and 240 and -180 give 80 and -50. The bars do not count towards the scale.
TEST(Pointer, AUnitIsOnePixelOfThePictureHoweverSlowlyItMoves) {
    struct Case {
        Size window;
        Size motion;
        Size units;
    };
    const Case cases[] = {
        {{960, 720}, {240, -180}, {80, -50}},
        {{3840, 2160}, {-720, 540}, {-80, 50}},  // between bars, 2880 wide
        {{640, 1000}, {160, 120}, {80, 50}},     // between bars, 480 high
        {{160, 120}, {40, 30}, {80, 50}},
        {{1, 1}, {1, -1}, {320, -200}},
    };
    for (const auto& [window, motion, units] : cases) {
        // The greatest common divisor splits the motion into the smallest whole steps: 240 and
        // -180 become 60 steps of 4 and -3. Each is a fraction of a unit off, so the remainder has
        // to be carried over.
        for (const int steps : {1, std::gcd(motion.width, motion.height)}) {
            Pointer pointer;
            Mouse mouse;
            for (int step = 0; step < steps; ++step) {
                TranslateMotion(pointer, motion.width / steps, motion.height / steps, window,
                                mouse);
            }
            EXPECT_EQ(mouse.motion.horizontal, units.width) << window.width << " in " << steps;
            EXPECT_EQ(mouse.motion.vertical, units.height) << window.width << " in " << steps;
        }
    }
}

// At 640 across, one pixel is half a unit. If it was rounded up and read, the remainder must not
// come back as -1 when the next motion is purely vertical.
TEST(Pointer, HalfAUnitDoesNotTremble) {
    Pointer pointer;
    Mouse mouse;
    TranslateMotion(pointer, 1, 0, {640, 480}, mouse);
    ReadMouseMotion(mouse);
    TranslateMotion(pointer, 0, 12, {640, 480}, mouse);
    EXPECT_EQ(mouse.motion.horizontal, 0);
}

// Characters come from the text event and other keys from the key event, so a press must not yield
// both. Alt with m gives 0 and a scan code, and the "m" that follows is dropped. For the two-byte
// "ö" only the first UTF-8 byte is kept.
TEST(KeyTranslation, GivesWhatTheBiosWould) {
    struct Case {
        SDL_Keycode key;
        Word modifiers;
        const char* text;
        std::deque<Byte> codes;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, 0, "", {27}},
        {SDLK_BACKSPACE, 0, "", {8}},
        {SDLK_RETURN, 0, "", {13}},
        {SDLK_1, 0, "1", {49}},
        {SDLK_AMPERSAND, KMOD_LSHIFT, "1", {49}},
        {SDLK_SEMICOLON, 0, "ö", {0xC3}},
        {SDLK_c, KMOD_LCTRL, "", {3}},
        {SDLK_m, KMOD_LALT, "m", {0, 50}},
        {SDLK_UP, 0, "", {0, 72}},
        {SDLK_PAGEDOWN, 0, "", {0, 81}},
        {SDLK_F10, 0, "", {0, 68}},
        {SDLK_KP_4, 0, "", {0, 75}},
        {SDLK_KP_4, KMOD_NUM, "4", {52}},
        {SDLK_LSHIFT, KMOD_LSHIFT, "", {}},
        {SDLK_RETURN, KMOD_LALT, "", {}},
    };
    // Shared by the cases on purpose: dropping the text of one press must not affect the next.
    KeyTranslator translator;
    for (const Case& press : cases) {
        Keyboard keyboard;
        TranslateKeyDown(translator, {.sym = press.key, .mod = press.modifiers}, keyboard);
        TranslateText(translator, press.text, keyboard);
        EXPECT_EQ(keyboard.buffer, press.codes) << &press - cases;
    }
}

int RunInHiddenWindow(const MainRoutine& mainRoutine) {
    // Has to be set before the video system starts.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    return RunInWindow(mainRoutine);
}

void Post(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST(Window, DeliversTheMouseAndEndsWhenClosed) {
    bool ranOn = false;
    const int exitCode = RunInHiddenWindow([&](Machine& pc) {
        Post({.motion = {.type = SDL_MOUSEMOTION, .xrel = 9, .yrel = -18}});
        Post({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}});
        WaitForRefresh(pc);
        // 9 / 3 and -18 / 3.6, the scale of a window 960 by 720. Posted events take effect at the
        // next refresh.
        EXPECT_EQ(pc.mouse.motion.horizontal, 3);
        EXPECT_EQ(pc.mouse.motion.vertical, -5);
        EXPECT_TRUE(pc.mouse.leftButtonDown);
        Post({.type = SDL_QUIT});
        // Does not return: the quit event ends the program from within the wait.
        WaitForRefresh(pc);
        ranOn = true;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(ranOn);
}

TEST(Window, ASignalEndsTheCavernsMusicWait) {
    const int exitCode = RunInHiddenWindow([](Machine& pc) {
        ResidentTimerDriver driver{pc};
        // The signal arrives before the part starts, so it must be remembered until the wait looks
        // for it. It ends the program with 255, the same code as a break.
        std::raise(SIGTERM);
        RunCavern(pc);
    });
    EXPECT_EQ(exitCode, 255);
}

// The 210 refreshes of 17,025 cycles are about three seconds. The stale Escape must not cut them
// short.
TEST(Window, LingersOnAClosingPicture) {
    Machine pc;
    PressKey(pc.keyboard, Key::escape);  // left over from the program
    EXPECT_EQ(RunProgram(pc, WithClosingPicture([](Machine&) {})), 0);
    EXPECT_EQ(pc.clock.refreshes, 210);
}

}  // namespace
}  // namespace dulm
