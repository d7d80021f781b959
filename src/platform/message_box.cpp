// Message boxes: the full-screen question at start-up and the fatal file-error notes. The
// texts are Japanese, and the X11 message box of SDL draws them with whatever core font the
// server has (often empty boxes), so the box is a small window of our own, written with the
// kit's font. Its window opens and closes inside the call, so it works before InitKit and
// after EndKit. Keys: Y / N answer, Enter or Space press the focused button (Yes or OK at first),
// Esc answers No (or OK), arrows and Tab move the focus; the mouse works as usual.
// Without a display (or in headless runs) the text goes to standard error instead.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/sdl_backend.h"
#include "platform/system_font.h"

namespace {

// Sizes in pixels of the unscaled picture. kTextSize is both the font size given to the layout and
// the height the layout code allows for one line of text.
constexpr int kTextSize = 16;
constexpr int kPad = 16;
constexpr int kLineStep = 20;
constexpr int kButtonH = 28;
constexpr int kButtonMinW = 88;
constexpr int kButtonGap = 12;

// Colours are 0x00RRGGBB, the layout of the RGB888 texture that RunBox uploads the picture to.
constexpr uint32_t kBackground = 0x202228;
constexpr uint32_t kCaptionColor = 0x9AB8D8;
constexpr uint32_t kRuleColor = 0x3A3E48;
constexpr uint32_t kTextColor = 0xF2F2F2;
constexpr uint32_t kButtonColor = 0x343843;
constexpr uint32_t kButtonHover = 0x464C5A;
constexpr uint32_t kButtonDown = 0x2A2D35;
constexpr uint32_t kFocusColor = 0x6FA8E0;

// answer is what RunBox returns when this button is chosen. rect is filled in by LayOut.
struct Button {
  std::string label;
  int answer;
  SDL_Rect rect;
};

// A w x h image in row-major order that Paint draws into and RunBox uploads on each repaint.
struct Picture {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> pixels;

  // The rectangle is clipped to the picture on every side, so callers may draw partly outside it,
  // as the focus ring at r.x - 2 does. A zero or negative size draws nothing.
  void Fill(int x, int y, int fw, int fh, uint32_t color) {
    for (int j = std::max(0, y); j < std::min(h, y + fh); ++j)
      for (int i = std::max(0, x); i < std::min(w, x + fw); ++i)
        pixels[size_t(j) * size_t(w) + size_t(i)] = color;
  }

  // Lays the text out into a mask and sets one pixel for each cell equal to 2; every other cell
  // value leaves the picture as it was.
  void Text(int x, int y, const std::string& text, uint32_t color) {
    sysfont::TextMask mask;
    sysfont::LayOutText(text.c_str(), kTextSize, false, &mask);
    for (int j = 0; j < mask.h; ++j)
      for (int i = 0; i < mask.w; ++i)
        if (mask.cells[size_t(j) * size_t(mask.w) + size_t(i)] == 2)
          Fill(x + i, y + j, 1, 1, color);
  }
};

// Uses the same layout as Text, so the box sizes and the centred labels agree with what is drawn.
int TextWidth(const std::string& text) {
  sysfont::TextMask mask;
  sysfont::LayOutText(text.c_str(), kTextSize, false, &mask);
  return mask.w;
}

// The loop ends when DecodeUtf8 yields 0. The result is true only when every code point before
// that, spaces aside, has a glyph.
bool FontHas(const char* utf8) {
  for (uint32_t cp; (cp = sysfont::DecodeUtf8(&utf8)) != 0;) {
    int width;
    const uint8_t* rows;
    if (cp != ' ' && !sysfont::FindGlyph(cp, &width, &rows)) return false;
  }
  return true;
}

// Keeps empty pieces: "a\n\nb" gives three lines, "a\n" gives "a" and "", and "" gives one empty
// line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// The state that LayOut, Paint and RunBox share. focus, hover and pressed are button indexes, and
// -1 means none.
struct Box {
  std::string caption;
  std::vector<std::string> lines;
  std::vector<Button> buttons;
  int cancelAnswer = 1;  // what closing the window or Esc means
  int focus = 0;
  int hover = -1;
  int pressed = -1;
  Picture picture;
};

// The width is the widest of the caption, the lines and the button row, plus padding, and never
// less than 300. The buttons are right-aligned: two 88-wide buttons make buttonsW 88 + 12 + 88 =
// 188, so in a 300-wide box the first starts at 300 - 16 - 188 = 96.
void LayOut(Box* box) {
  int contentW = TextWidth(box->caption);
  for (const std::string& line : box->lines) contentW = std::max(contentW, TextWidth(line));
  int buttonsW = 0;
  for (Button& b : box->buttons) {
    b.rect.w = std::max(kButtonMinW, TextWidth(b.label) + 24);
    b.rect.h = kButtonH;
    // The gap is added only from the second button on, because buttonsW is still 0 for the first.
    buttonsW += b.rect.w + (buttonsW ? kButtonGap : 0);
  }
  int w = std::max({300, contentW + 2 * kPad, buttonsW + 2 * kPad});
  // Worked height: 16 pad + 16 text + 14 gives linesTop 46. Three lines give buttonsTop 46 + 60 +
  // 16 = 122, and h = 122 + 28 + 16 = 166.
  int linesTop = kPad + kTextSize + 14;
  int buttonsTop = linesTop + int(box->lines.size()) * kLineStep + 16;
  int h = buttonsTop + kButtonH + kPad;
  int x = w - kPad - buttonsW;
  for (Button& b : box->buttons) {
    b.rect.x = x;
    b.rect.y = buttonsTop;
    x += b.rect.w + kButtonGap;
  }
  box->picture.w = w;
  box->picture.h = h;
  box->picture.pixels.assign(size_t(w) * size_t(h), kBackground);
}

// Redraws everything from the background up, so any state change just needs a full Paint. The y
// offsets here must match those in LayOut, or the buttons drawn will not line up with their rects.
void Paint(Box* box) {
  Picture& pic = box->picture;
  pic.Fill(0, 0, pic.w, pic.h, kBackground);
  pic.Text(kPad, kPad, box->caption, kCaptionColor);
  pic.Fill(kPad, kPad + kTextSize + 6, pic.w - 2 * kPad, 1, kRuleColor);
  int y = kPad + kTextSize + 14;
  for (const std::string& line : box->lines) {
    // Each line is centred in its kLineStep row, (20 - 16) / 2 = 2 pixels down.
    pic.Text(kPad, y + (kLineStep - kTextSize) / 2, line, kTextColor);
    y += kLineStep;
  }
  for (int i = 0; i < int(box->buttons.size()); ++i) {
    const SDL_Rect& r = box->buttons[size_t(i)].rect;
    // Pressed wins over hover, and hover wins over the plain face.
    uint32_t face = i == box->pressed ? kButtonDown : i == box->hover ? kButtonHover : kButtonColor;
    // Filling the ring colour and then the background over the button leaves a 2-pixel focus ring
    // around it.
    if (i == box->focus) {
      pic.Fill(r.x - 2, r.y - 2, r.w + 4, r.h + 4, kFocusColor);
      pic.Fill(r.x, r.y, r.w, r.h, kBackground);
    }
    // The face is inset by one pixel, so a background-coloured border stays between the face and
    // the ring.
    pic.Fill(r.x + 1, r.y + 1, r.w - 2, r.h - 2, face);
    const std::string& label = box->buttons[size_t(i)].label;
    pic.Text(r.x + (r.w - TextWidth(label)) / 2, r.y + (r.h - kTextSize) / 2, label, kTextColor);
  }
}

// Takes picture coordinates. RunBox divides mouse positions by its scale before calling.
int ButtonAt(const Box& box, int x, int y) {
  SDL_Point p{x, y};
  for (int i = 0; i < int(box.buttons.size()); ++i)
    if (SDL_PointInRect(&p, &box.buttons[size_t(i)].rect)) return i;
  return -1;
}

// Without our font a box of our own would be unreadable; SDL's own box is the next best.
int SdlSimpleBox(const char* text, const char* caption, bool yesNo) {
  // The button ids are the answers, Yes 1, No 0 and OK 1, the same values as our own box.
  SDL_MessageBoxButtonData buttons[2];
  int count = 0;
  if (yesNo) {
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"};
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"};
  } else {
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                            SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
  }
  SDL_MessageBoxData data{};
  data.flags = yesNo ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_ERROR;
  data.title = caption;
  data.message = text;
  data.numbuttons = count;
  data.buttons = buttons;
  int answer = -1;
  // A failed call, or a box closed without a button that leaves answer negative, gives -1.
  if (SDL_ShowMessageBox(&data, &answer) != 0 || answer < 0) return -1;
  return answer;
}

// Runs the box in its own window; the answer, or -1 when no window could be opened.
int RunBox(Box* box) {
  // LayOut must run first, because the scale test compares the usable width with twice the picture
  // width.
  LayOut(box);
  int scale = 1;
  SDL_Rect usable;
  // Scale 2 is used only when display 0's usable area is at least 1440 high and twice the picture
  // fits across.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h >= 1440 &&
      usable.w >= box->picture.w * 2)
    scale = 2;  // stay legible on very fine screens

  SDL_Window* window = SDL_CreateWindow(
      box->caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      box->picture.w * scale, box->picture.h * scale, SDL_WINDOW_ALWAYS_ON_TOP);
  if (!window) return -1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  // Falls back to a software renderer when the first renderer cannot be made.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   box->picture.w, box->picture.h)
               : nullptr;
  // Any failure frees what was made and returns -1, so ShowMessageBox can still try SDL's own box.
  if (!texture) {
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return -1;
  }
  // Nearest scaling keeps doubled text sharp instead of blurred.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  int cursorWas = SDL_ShowCursor(SDL_QUERY);
  SDL_ShowCursor(SDL_ENABLE);  // the game hides it when full screen
  SDL_RaiseWindow(window);
  // Events from the game window arrive on the same queue, so window and mouse events are checked
  // against this id.
  Uint32 ours = SDL_GetWindowID(window);

  // Quit events and close events of other windows are taken off the queue here. They are pushed
  // back after the box closes, so the game still sees them.
  std::vector<SDL_Event> forLater;  // closing the game window meanwhile is not forgotten
  int answer = -1;
  bool dirty = true;
  int count = int(box->buttons.size());
  while (answer < 0) {
    if (dirty) {
      Paint(box);
      SDL_UpdateTexture(texture, nullptr, box->picture.pixels.data(), box->picture.w * 4);
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      dirty = false;
    }
    SDL_Event e;
    // A timeout just brings the loop round again, repainting only if something is dirty.
    if (!SDL_WaitEventTimeout(&e, 500)) continue;
    switch (e.type) {
      // A quit request answers as Esc would, and is kept for the game.
      case SDL_QUIT:
        forLater.push_back(e);
        answer = box->cancelAnswer;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != ours) {
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) forLater.push_back(e);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          answer = box->cancelAnswer;
        } else {
          dirty = true;  // shown, exposed, moved: paint again
        }
        break;
      case SDL_KEYDOWN:
        // A held key acts once, because repeats are ignored.
        if (e.key.repeat) break;
        switch (e.key.keysym.scancode) {
          case SDL_SCANCODE_Y:
            // Y and N act only in a two-button box; in an OK box they do nothing.
            if (count == 2) answer = 1;
            break;
          case SDL_SCANCODE_N:
            if (count == 2) answer = 0;
            break;
          case SDL_SCANCODE_RETURN:
          case SDL_SCANCODE_KP_ENTER:
          case SDL_SCANCODE_SPACE:
            answer = box->buttons[size_t(box->focus)].answer;
            break;
          case SDL_SCANCODE_ESCAPE:
            answer = box->cancelAnswer;
            break;
          case SDL_SCANCODE_LEFT:
          case SDL_SCANCODE_UP:
            // The arrows stop at the ends, while Tab wraps: with two buttons, Tab from 1 goes back
            // to 0.
            box->focus = std::max(0, box->focus - 1);
            dirty = true;
            break;
          case SDL_SCANCODE_RIGHT:
          case SDL_SCANCODE_DOWN:
            box->focus = std::min(count - 1, box->focus + 1);
            dirty = true;
            break;
          case SDL_SCANCODE_TAB:
            box->focus = (box->focus + 1) % count;
            dirty = true;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.windowID == ours) {
          int hover = ButtonAt(*box, e.motion.x / scale, e.motion.y / scale);
          // Repaints only when the button under the pointer changes.
          dirty = dirty || hover != box->hover;
          box->hover = hover;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.windowID == ours && e.button.button == SDL_BUTTON_LEFT) {
          box->pressed = ButtonAt(*box, e.button.x / scale, e.button.y / scale);
          // A press outside every button leaves the focus alone but still repaints.
          if (box->pressed >= 0) box->focus = box->pressed;
          dirty = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.windowID == ours && e.button.button == SDL_BUTTON_LEFT) {
          int at = ButtonAt(*box, e.button.x / scale, e.button.y / scale);
          // A click answers only when it is released over the button it was pressed on, so
          // dragging off a button cancels it.
          if (box->pressed >= 0 && at == box->pressed)
            answer = box->buttons[size_t(at)].answer;
          box->pressed = -1;
          dirty = true;
        }
        break;
      default:
        break;
    }
  }
  // Everything is torn down before the saved events are pushed back.
  SDL_ShowCursor(cursorWas);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  for (SDL_Event& e : forLater) SDL_PushEvent(&e);
  return answer;
}

}  // namespace

// Returns 1 for Yes or OK and 0 for No. When no box can be shown it returns the fallback. A null
// text or caption counts as empty.
int ShowMessageBox(const char* utf8Text, const char* utf8Caption, int kind) {
  const char* text = utf8Text ? utf8Text : "";
  const char* caption = utf8Caption ? utf8Caption : "";
  bool yesNo = kind == kBoxYesNoQuestion;
  int fallback = yesNo ? 0 : 1;  // nobody to ask: No (a window) or OK
  auto toStandardError = [&] {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return fallback;
  };
  // Headless runs, or runs without visible video, print to stderr and answer the fallback at once.
  if (kit::Options().headless) return toStandardError();
  if (!kit::StartSdlVideo() || !kit::SdlVideoIsVisible()) return toStandardError();

  int answer = -1;
  // Our own box needs the kit font; without it only SDL's box is tried.
  if (sysfont::FontReady()) {
    Box box;
    box.caption = caption;
    box.lines = SplitLines(text);
    // Japanese labels are used only if the font has every character in them; otherwise the labels
    // are in English.
    bool japanese = FontHas("はいいえ");
    if (yesNo) {
      box.buttons.push_back({japanese ? "はい (Y)" : "Yes (Y)", 1, {}});
      box.buttons.push_back({japanese ? "いいえ (N)" : "No (N)", 0, {}});
      box.cancelAnswer = 0;
    } else {
      box.buttons.push_back({"OK", 1, {}});
      box.cancelAnswer = 1;
    }
    answer = RunBox(&box);
  }
  // When our box could not open, the text also goes to stderr, then SDL's box is tried. If that
  // fails too, the fallback is returned.
  if (answer < 0) {
    toStandardError();
    answer = SdlSimpleBox(text, caption, yesNo);
  }
  return answer < 0 ? fallback : answer;
}
