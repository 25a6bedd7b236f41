/*
 * Gives a running program an SDL window as its monitor, keyboard and mouse. RunInWindow installs
 * the signal handlers and starts video, then RunWithVideo opens the window and hooks OnRefresh
 * into the machine. While the program runs, the window is served from that hook: it waits until
 * the refresh is due, shows the screen, and handles the events that have piled up. Events change
 * the machine's keyboard and mouse or end the program, and a signal only sets a flag that the hook
 * reads.
 */
#include "window/window.h"

#include <SDL.h>

#include <csignal>
#include <ctime>
#include <memory>
#include <thread>

#include "window/key_translation.h"
#include "window/pacer.h"
#include "window/pointer.h"
#include "window/scaler.h"

namespace dulm {
namespace {

constexpr Size firstWindowSize{960, 720};

// Written by a signal handler, which may do little more than set a variable of this type.
// OnRefresh acts on it.
volatile std::sig_atomic_t interrupted = 0;

struct Window {
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle{nullptr, SDL_DestroyWindow};
    ScreenImage image;
    Scaler scaler;
    KeyTranslator keys;
    Pointer pointer;
    Pacer pacer;
};

bool IsSet(const char* variable) {
    const char* const value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

bool StartVideo() {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER")) {
        const char* const drivers = IsSet("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
        // IsSet treats an empty SDL_VIDEODRIVER as unset, but a hint of lower priority would still
        // give way to the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
    // This has to precede SDL_Init. SDL then leaves SIGINT and SIGTERM to the handlers that
    // RunInWindow installed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;

    // X11 takes finished pixels as they are. A detour through OpenGL only costs time.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return true;
}

bool OpenWindow(Window& window) {
    window.handle.reset(SDL_CreateWindow("Dulm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         firstWindowSize.width, firstWindowSize.height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Asking for the surface now makes a display that cannot provide one fail at the start, where
    // it can be reported.
    return window.handle && SDL_GetWindowSurface(window.handle.get()) != nullptr;
}

void ToggleFullScreen(Window& window) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also recognises the mode set
    // below.
    const bool isFull = (SDL_GetWindowFlags(window.handle.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.handle.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(isFull ? SDL_ENABLE : SDL_DISABLE);
}

void ShowScreen(Window& window, const Vga& vga) {
    // Fetched for each picture, because resizing the window makes the earlier surface invalid.
    SDL_Surface* const surface = SDL_GetWindowSurface(window.handle.get());
    if (surface == nullptr) return;  // it may be back by the next refresh
    ScanScreen(vga, window.image);
    ScaleImage(window.scaler, window.image, {surface->w, surface->h});
    // ScaleImage has just sized the pixels to this surface, so width and height hold for both
    // sides. The pitch is passed separately, since surface rows may be padded.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, window.scaler.pixels.data(),
                      surface->w * int{sizeof(Pixel)}, surface->format->format, surface->pixels,
                      surface->pitch);
    SDL_UpdateWindowSurface(window.handle.get());
}

void FollowPointer(Window& window, const SDL_MouseMotionEvent& motion, Mouse& mouse) {
    Size inPoints;  // as the motion is; the surface may have more pixels
    SDL_GetWindowSize(window.handle.get(), &inPoints.width, &inPoints.height);
    TranslateMotion(window.pointer, motion.xrel, motion.yrel, inPoints, mouse);
}

void HandleEvent(Window& window, const SDL_Event& event, Machine& pc) {
    switch (event.type) {
        // There is no break here, so this case relies on TerminateProgram not returning.
        case SDL_QUIT: TerminateProgram(exitSuccess);
        case SDL_KEYDOWN:
            TranslateKeyDown(window.keys, event.key.keysym, pc.keyboard);
            // Key repeat is ignored, or holding Alt+Enter would flip the mode over and over.
            if (IsFullScreenKey(event.key.keysym) && event.key.repeat == 0) {
                ToggleFullScreen(window);
            }
            break;
        case SDL_TEXTINPUT: TranslateText(window.keys, event.text.text, pc.keyboard); break;
        case SDL_MOUSEMOTION: FollowPointer(window, event.motion, pc.mouse); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pc.mouse.leftButtonDown = event.button.state == SDL_PRESSED;
            }
            break;
        default: break;
    }
}

void OnRefresh(Window& window, Machine& pc) {
    // A refresh that the pacer skips still goes on to the events and the signal flag, so input and
    // quitting work while the host lags behind.
    if (const auto due = ScheduleRefresh(window.pacer, pc.clock.now, WallClock::now())) {
        std::this_thread::sleep_until(*due);
        ShowScreen(window, pc.vga);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) HandleEvent(window, event, pc);
    if (interrupted != 0) TerminateProgram(exitInterrupted);
}

TimeOfDay LocalTimeOfDay() {
    using Hundredths = std::chrono::duration<Int64, std::centi>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // localtime returns a pointer to storage that later calls may overwrite, so the result is
    // copied at once.
    const std::tm local = *std::localtime(&seconds);
    // At 12.345 seconds since the epoch this counts 1234 whole hundredths and keeps 34.
    const Int64 hundredths = std::chrono::floor<Hundredths>(now.time_since_epoch()).count() % 100;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(hundredths)};
}

int RunWithVideo(const MainRoutine& mainRoutine) {
    Window window;
    if (!OpenWindow(window)) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << '\n';
        return exitFailure;
    }
    Machine pc;
    // The hook refers to both locals, which live until RunProgram has returned.
    pc.host.onRefresh = [&] { OnRefresh(window, pc); };
    pc.host.timeOfDay = LocalTimeOfDay;
    // The pacer starts right before the program, so the time spent opening the window does not
    // count as lateness.
    window.pacer = StartPacer(WallClock::now());
    return RunProgram(pc, mainRoutine);
}

}  // namespace

int RunInWindow(const MainRoutine& mainRoutine) {
    // A signal that ended an earlier run must not end this one at its first refresh.
    interrupted = 0;
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { interrupted = 1; });
    if (!StartVideo()) {
        std::cerr << "There is no display to open a window on.\n";
        return exitFailure;
    }
    // The window is a local of RunWithVideo, so it is destroyed before SDL_Quit shuts video down.
    const int exitCode = RunWithVideo(mainRoutine);
    SDL_Quit();
    return exitCode;
}

MainRoutine WithClosingPicture(const MainRoutine& mainRoutine) {
    // The routine is captured by copy, because the returned one may outlive the argument. The
    // closing picture is held only if the routine returns normally.
    return [mainRoutine](Machine& pc) {
        mainRoutine(pc);
        HoldClosingPicture(pc);
    };
}

}  // namespace dulm
