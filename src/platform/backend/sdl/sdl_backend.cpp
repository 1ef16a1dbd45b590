#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

static_assert(sizeof(Rgb) == 3, "the screen is handed to the renderer as packed RGB bytes");

struct SdlBackend::State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int scale = 1;
  bool havePicture = false;
  // CASH5_REPORT_FIRST_FRAME=1: one line on standard error once the first
  // picture is on the screen, so start-up can be timed from outside.
  bool reportFirstFrame = false;
  bool altAlone = false;  // Alt is down and nothing else was pressed since

  ~State() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void Redraw() {
    if (!havePicture) return;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }

  Point Map(int x, int y) const { return {x / scale, y / scale}; }

  std::optional<InputEvent> Translate(const SDL_Event& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
      case SDL_QUIT:
        return InputEvent::QuitRequest();
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Redraw();
        return std::nullopt;
      case SDL_MOUSEMOTION:
        return InputEvent::Mouse(Type::MouseMove, Map(e.motion.x, e.motion.y));
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        altAlone = false;
        return InputEvent::Mouse(Type::MousePress, Map(e.button.x, e.button.y));
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return InputEvent::Mouse(Type::MouseRelease, Map(e.button.x, e.button.y));
      case SDL_KEYUP:
        if ((e.key.keysym.sym == SDLK_LALT || e.key.keysym.sym == SDLK_RALT) && altAlone) {
          altAlone = false;
          return InputEvent::KeyPress(Key::Alt);
        }
        return std::nullopt;
      case SDL_KEYDOWN:
        return TranslateKey(e.key.keysym);
      default:
        return std::nullopt;
    }
  }

  std::optional<InputEvent> TranslateKey(const SDL_Keysym& k) {
    if (k.sym == SDLK_LALT || k.sym == SDLK_RALT) {
      altAlone = true;
      return std::nullopt;
    }
    altAlone = false;
    bool shift = (k.mod & KMOD_SHIFT) != 0;
    bool alt = (k.mod & KMOD_ALT) != 0;
    switch (k.sym) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        return InputEvent::KeyPress(Key::Return);
      case SDLK_ESCAPE:
        return InputEvent::KeyPress(Key::Escape);
      case SDLK_TAB:
        return InputEvent::KeyPress(Key::Tab, shift);
      case SDLK_SPACE:
        return InputEvent::KeyPress(Key::Space, false, alt);
      case SDLK_UP:
        return InputEvent::KeyPress(Key::Up);
      case SDLK_DOWN:
        return InputEvent::KeyPress(Key::Down);
      case SDLK_LEFT:
        return InputEvent::KeyPress(Key::Left);
      case SDLK_RIGHT:
        return InputEvent::KeyPress(Key::Right);
      case SDLK_F10:
        return InputEvent::KeyPress(Key::F10);
      case SDLK_F4:
        return InputEvent::KeyPress(Key::F4, shift, alt);
      default:
        break;
    }
    if ((k.sym >= SDLK_a && k.sym <= SDLK_z) || (k.sym >= SDLK_0 && k.sym <= SDLK_9)) {
      return InputEvent::Letter(static_cast<char>(k.sym));
    }
    return std::nullopt;
  }
};

namespace {

[[noreturn]] void NoDisplay() {
  throw BackendError(std::string("no display: ") + SDL_GetError());
}

// The largest factor whose window fits the display, or none when the
// display does not tell its size.
std::optional<int> FittingScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
  // Leave room for the window's title bar and borders.
  constexpr int kDecoration = 40;
  return std::max(1, std::min(usable.w / 640, (usable.h - kDecoration) / 480));
}

// The factor asked for, but never one whose window would not fit the
// display (its caption and buttons out of reach); 0 asks for the largest.
int ChosenScale(int requested) {
  const std::optional<int> fitting = FittingScale();
  if (requested <= 0) return fitting.value_or(1);
  return fitting ? std::min(requested, *fitting) : requested;
}

}  // namespace

SdlBackend::SdlBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlOptions& options) {
  // Said plainly before the library probes (and complains about) every window system.
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr &&
      SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    throw BackendError("no display: set DISPLAY (or WAYLAND_DISPLAY) to show the window");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // The picture is one small bitmap copied at a whole factor: the software
  // renderer on the window system's own surface does it without loading a
  // GL driver, which would cost most of the start-up time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) NoDisplay();
  auto state = std::make_unique<State>();
  // Without a display the library falls back to drawing nowhere; only a caller
  // who asked for such a driver (SDL_VIDEODRIVER) gets it.
  std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    throw BackendError("no display: set DISPLAY (or WAYLAND_DISPLAY) to show the window");
  }
  const char* report = std::getenv("CASH5_REPORT_FIRST_FRAME");
  state->reportFirstFrame = report != nullptr && std::strcmp(report, "1") == 0;
  state->scale = ChosenScale(options.scale);
  state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   640 * state->scale, 480 * state->scale, SDL_WINDOW_SHOWN);
  if (state->window == nullptr) NoDisplay();
  state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
  if (state->renderer == nullptr) state->renderer = SDL_CreateRenderer(state->window, -1, 0);
  if (state->renderer == nullptr) NoDisplay();
  state->texture =
      SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  if (state->texture == nullptr) NoDisplay();
  if (options.icon != nullptr && options.icon->Width() > 0) {
    const Bitmap& icon = *options.icon;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgb*>(icon.Pixels().data()), icon.Width(),
                                           icon.Height(), 24, icon.Width() * 3, SDL_PIXELFORMAT_RGB24);
    if (surface != nullptr) {
      SDL_SetWindowIcon(state->window, surface);
      SDL_FreeSurface(surface);
    }
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(state)));
}

int SdlBackend::Scale() const {
  return state_->scale;
}

void SdlBackend::Present(ScreenSource& screen) {
  const Bitmap& pixels = screen.Pixels();
  SDL_UpdateTexture(state_->texture, nullptr, pixels.Pixels().data(), pixels.Width() * 3);
  state_->havePicture = true;
  state_->Redraw();
  if (state_->reportFirstFrame) {
    state_->reportFirstFrame = false;
    std::fputs("first frame presented\n", stderr);
  }
}

std::optional<InputEvent> SdlBackend::PollEvent() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (std::optional<InputEvent> event = state_->Translate(e)) return event;
  }
  return std::nullopt;
}

InputEvent SdlBackend::WaitEvent() {
  SDL_Event e;
  for (;;) {
    if (SDL_WaitEvent(&e) == 0) return InputEvent::QuitRequest();
    if (std::optional<InputEvent> event = state_->Translate(e)) return *event;
  }
}
