// The window on the desktop: an SDL window whose streaming texture takes the canvas at every
// present. The software renderer needs no GPU, so it works the same on a virtual display.
#include <SDL.h>

#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/keys.h"

namespace platform {
namespace {

class DesktopDisplay : public Display {
 public:
  ~DesktopDisplay() override {
    if (window_) SetWarningBoxParent(nullptr);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL_Quit also closes what SDL opened beside the video (its D-Bus connection).
    if (started_) SDL_Quit();
  }

  bool Open(int width, int height, const std::string& caption, std::string& error) {
    // SDL would turn SIGINT and SIGTERM into a close request, seen only at the next frame or
    // key; a signal from the terminal ends the program at once instead.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error);
    started_ = true;
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, SDL_WINDOW_SHOWN);
    if (!window_) return Fail(error);
    SetWarningBoxParent(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return Fail(error);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    return texture_ ? true : Fail(error);
  }

  void Show(const Canvas& canvas) override {
    // The pitch is the bytes in one row, 4 a word without padding: 2560 for a width of 640. The
    // texture keeps this picture, which lets Repaint show it again without the canvas.
    SDL_UpdateTexture(texture_, nullptr, canvas.Words(), canvas.Width() * 4);
    Repaint();
  }

  bool Poll(InputEvent& event) override {
    SDL_Event e;
    // Events that Translate turns down are used up here, so one call may take several from SDL's
    // queue before it returns one.
    while (SDL_PollEvent(&e)) {
      if (Translate(e, event)) return true;
    }
    return false;
  }

  bool Await(std::optional<Clock::time_point> deadline) override {
    if (!deadline) {
      // With a null pointer SDL waits but leaves the event in its queue, where the next Poll finds
      // it.
      SDL_WaitEvent(nullptr);
      return true;
    }
    // Rounded up to whole milliseconds: 0.4 ms left waits 1 ms, where rounding down would give 0
    // and return before the deadline. A deadline already past does not wait.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
    return true;
  }

 private:
  bool Fail(std::string& error) {
    // The message is copied now, before the SDL calls in the destructor can change it.
    error = SDL_GetError();
    return false;
  }

  void Repaint() {
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  // False for events the programs do not see; a window uncovered is painted again here.
  bool Translate(const SDL_Event& e, InputEvent& event) {
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool numLock = (e.key.keysym.mod & KMOD_NUM) != 0;
        const int key = VirtualKeyFromScancode(e.key.keysym.scancode, numLock);
        event = e.type == SDL_KEYDOWN ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key);
        event.repeat = e.key.repeat != 0;
        return event.key != 0;
      }
      case SDL_MOUSEMOTION:
        event = InputEvent::MouseMove(e.motion.x, e.motion.y);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool press = e.type == SDL_MOUSEBUTTONDOWN;
        // Held buttons keep the mouse reported outside the window too.
        buttons_ += press ? 1 : (buttons_ > 0 ? -1 : 0);
        SDL_CaptureMouse(buttons_ > 0 ? SDL_TRUE : SDL_FALSE);
        event = press ? InputEvent::ButtonPress(e.button.x, e.button.y)
                      : InputEvent::ButtonRelease(e.button.x, e.button.y);
        return true;
      }
      case SDL_QUIT:
        event = InputEvent::Close();
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          event = InputEvent::Close();
          return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Repaint();
        return false;
      default:
        return false;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int buttons_ = 0;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<Display> OpenDesktopDisplay(int width, int height, const std::string& caption,
                                            std::string& error) {
  if (!HasDisplay()) {
    error = NoDisplayReason();
    return nullptr;
  }
  auto display = std::make_unique<DesktopDisplay>();
  if (!display->Open(width, height, caption, error)) return nullptr;
  return display;
}

}  // namespace platform
