/*
 * Opens the window font on first use and draws text by plotting its set glyph pixels onto a
 * canvas. Both public calls go through Font(), whose one static object lives until the program
 * exits, so the font search, the start of SDL_ttf and the error line happen at most once. A failed
 * opening is not retried: later calls find a null font and return 0 or false.
 */
#include "platform/font.h"

#include <SDL_ttf.h>

#include "platform/console.h"
#include "platform/font_file.h"

namespace platform {
namespace {

constexpr int kPointSize = 10;  // 12 pixels a line in this font

class DefaultFont {
 public:
  DefaultFont() {
    std::string path = FindFontFile(problem_);
    if (!path.empty() && TTF_Init() != 0) {
      problem_ = TTF_GetError();
    } else if (!path.empty()) {
      // Set before the font is opened, so that the destructor pairs TTF_Quit with TTF_Init even
      // when opening fails.
      started_ = true;
      font_ = TTF_OpenFont(path.c_str(), kPointSize);
      if (font_) {
        TTF_SetFontHinting(font_, TTF_HINTING_MONO);
      } else {
        problem_ = "'" + path + "': " + TTF_GetError();
      }
    }
    if (!font_) PrintErrorLine("Error: No font for window text: " + problem_ + ".");
  }
  ~DefaultFont() {
    // The font has to be closed while SDL_ttf is still running, hence before TTF_Quit.
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }
  DefaultFont(const DefaultFont&) = delete;
  DefaultFont& operator=(const DefaultFont&) = delete;

  TTF_Font* Get() const { return font_; }

 private:
  TTF_Font* font_ = nullptr;
  bool started_ = false;
  std::string problem_;
};

DefaultFont& Font() {
  static DefaultFont font;
  return font;
}

}  // namespace

int TextLineHeight() {
  TTF_Font* font = Font().Get();
  return font ? TTF_FontHeight(font) : 0;
}

bool DrawText(Canvas& canvas, int x, int y, const std::string& text, uint32_t word) {
  TTF_Font* font = Font().Get();
  if (!font) return false;
  if (text.empty()) return true;
  // A "solid" rendering holds palette index 0 for the background and 1 for glyph pixels.
  SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return true;  // nothing to draw (a text of no visible width)
  for (int row = 0; row < glyphs->h; ++row) {
    // Rows lie pitch bytes apart, which can be more than the width because of padding.
    const auto* line = static_cast<const uint8_t*>(glyphs->pixels) + row * glyphs->pitch;
    for (int column = 0; column < glyphs->w; ++column) {
      if (line[column] != 0) canvas.Plot(x + column, y + row, word);
    }
  }
  SDL_FreeSurface(glyphs);
  return true;
}

}  // namespace platform
