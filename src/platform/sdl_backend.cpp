// The backend of a player's run: one SDL window showing the canvas, stretched to the window
// with the 4:3 shape kept (black bars where the window is wider or taller), the keyboard
// and the first game controller merged into the pad word, the SDL clock.
//
// Game controller mapping (SDL's standard layout, so the same on every supported pad):
//   d-pad and left stick (dead zone a third of the travel) -> directions
//   A -> button 1 (shot, decide)    B -> button 2 (hold, back)    X -> button 3 (hold)
//   Y -> button 4    LB -> button 5    RB -> button 6    Back -> button 7    Start -> button 8
//   left stick press -> button 9    right stick press -> button 10
// The keyboard gives the same buttons from Z, X, C, A, S, D, Q, W, Esc and Space, and the
// directions from the arrow keys or keypad 2, 4, 6 and 8.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/canvas.h"
#include "platform/key_codes.h"
#include "platform/kit_core.h"
#include "platform/kit_internal.h"
#include "platform/sdl_backend.h"

namespace {

// The game's icon on the window (data/icon.bmp, written by the generator; black is
// transparent as everywhere in the artwork). A missing icon leaves the desktop's default.
void SetGameIcon(SDL_Window* w) {
  const std::string path = kit::ProgramFolder() + "data/icon.bmp";
  SDL_Surface* icon = SDL_LoadBMP(path.c_str());
  if (!icon) return;
  SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0, 0, 0));
  SDL_SetWindowIcon(w, icon);
  SDL_FreeSurface(icon);
}

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
SDL_GameController* controller = nullptr;
SDL_JoystickID controllerId = -1;
bool closed = false;
bool controllersReady = false;

constexpr int kStickDeadZone = 32767 / 3;

void OpenFirstController() {
  if (!controllersReady || controller) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller = SDL_GameControllerOpen(i);
    if (controller) {
      controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      return;
    }
  }
}

void CloseController() {
  if (controller) SDL_GameControllerClose(controller);
  controller = nullptr;
  controllerId = -1;
}

void ApplyWindow(const kit::WindowRequest& request) {
  if (!window) return;
  SDL_SetWindowTitle(window, request.title.c_str());
  if (request.windowed) {
    bool wasFullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowResizable(window, request.resizable ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowSize(window, int(canvas::kScreenW * request.scaleX + 0.5),
                      int(canvas::kScreenH * request.scaleY + 0.5));
    if (wasFullScreen)
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowCursor(SDL_ENABLE);
  } else {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
  }
}

void Close() {
  CloseController();
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  if (controllersReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllersReady = false;
  // Video stays up (see StartSdlVideo): a message box may still follow.
}

bool Open(const kit::WindowRequest& request) {
  closed = false;
  if (!kit::StartSdlVideo()) {
    std::fprintf(stderr, "kestrune2: cannot start the video system: %s\n", SDL_GetError());
    return false;
  }
  if (!kit::SdlVideoIsVisible()) {
    std::fprintf(stderr, "kestrune2: no display to open the game window on (run with --headless "
                         "to play without one)\n");
    return false;
  }
  // A machine without joystick support still plays from the keyboard.
  controllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

  // Smooth stretching: the window is rarely an exact multiple of 640 x 480.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (!request.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED,
                            int(canvas::kScreenW * request.scaleX + 0.5),
                            int(canvas::kScreenH * request.scaleY + 0.5), flags);
  if (window) {
    SetGameIcon(window);
    // No vsync: the frame driver sets the pace itself (17 ms a frame), and waiting for the
    // display as well would halve the rate whenever the two drift apart.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer) {
    SDL_RenderSetLogicalSize(renderer, canvas::kScreenW, canvas::kScreenH);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                canvas::kScreenW, canvas::kScreenH);
  }
  if (!texture) {
    std::fprintf(stderr, "kestrune2: cannot open the game window: %s\n", SDL_GetError());
    Close();
    return false;
  }
  SDL_SetWindowResizable(window, request.resizable ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(request.windowed ? SDL_ENABLE : SDL_DISABLE);
  OpenFirstController();
  return true;
}

void Present(const uint32_t* pixels) {
  SDL_UpdateTexture(texture, nullptr, pixels, canvas::kScreenW * 4);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

int Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE &&
            event.window.windowID == SDL_GetWindowID(window))
          closed = true;
        break;
      case SDL_CONTROLLERDEVICEADDED:
        OpenFirstController();
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (event.cdevice.which == controllerId) {
          CloseController();
          OpenFirstController();  // another pad still plugged in takes over
        }
        break;
      default:
        break;
    }
  }
  return closed ? -1 : 0;
}

uint32_t PadWord() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  uint32_t word = 0;
  if (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_KP_2]) word |= 1;
  if (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_KP_4]) word |= 2;
  if (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_KP_6]) word |= 4;
  if (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_KP_8]) word |= 8;
  static constexpr SDL_Scancode kButtonKeys[10] = {
      SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_A,      SDL_SCANCODE_S,
      SDL_SCANCODE_D, SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE};
  for (int i = 0; i < 10; ++i)
    if (keys[kButtonKeys[i]]) word |= 1u << (4 + i);

  if (controller) {
    auto held = [](SDL_GameControllerButton b) {
      return SDL_GameControllerGetButton(controller, b) != 0;
    };
    int stickX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    int stickY = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stickY > kStickDeadZone) word |= 1;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || stickX < -kStickDeadZone) word |= 2;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || stickX > kStickDeadZone) word |= 4;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_UP) || stickY < -kStickDeadZone) word |= 8;
    static constexpr SDL_GameControllerButton kPadButtons[10] = {
        SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK};
    for (int i = 0; i < 10; ++i)
      if (held(kPadButtons[i])) word |= 1u << (4 + i);
  }
  return word;
}

int KeyDown(int dik) {
  int scancodes[2];
  int count = keycodes::ScancodesFromDik(dik, scancodes, 2);
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  for (int i = 0; i < count; ++i)
    if (keys[scancodes[i]]) return 1;
  return 0;
}

int Milliseconds() { return int(SDL_GetTicks64() & 0x7FFFFFFF); }

void Sleep(int ms) { SDL_Delay(Uint32(ms)); }

}  // namespace

namespace kit {

bool StartSdlVideo() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool SdlVideoIsVisible() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && std::strstr(asked, driver) != nullptr;
}

const Backend kSdlBackend = {Open, Close, Present, Pump, PadWord, KeyDown,
                             ApplyWindow, Milliseconds, Sleep};

}  // namespace kit
