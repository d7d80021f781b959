// The configuration menu of the title and the help line the menus show under it.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "persist/config.h"
#include "persist/keys.h"
#include "persist/menu.h"
#include "platform/kit.h"
#include "play/debug_state.h"
#include "play/stage_loop.h"
#include "shell/bitmap_text.h"
#include "shell/file_error.h"
#include "shell/frame_driver.h"
#include "shell/program.h"
#include "shell/sound.h"

namespace {

struct ConfigItem {
  int id;
  const char* label;  // Shift-JIS single bytes of the bitmap fonts
  const char* help;   // UTF-8 for the kit's own font
};

// Every item the menu can list, in list order; ids 5 to 7 only once unlocked.
const ConfigItem kConfigItems[] = {
    {0, "\xBA\xB3\xB6\xB5\xDD\xC9\xCE\xDE\xD8\xAD\xB0\xD1",  // ｺｳｶｵﾝﾉﾎﾞﾘｭｰﾑ
     "効果音の音量を変更します"},
    {1, "BGM\xC9\xCE\xDE\xD8\xAD\xB0\xD1",  // BGMﾉﾎﾞﾘｭｰﾑ
     "ＢＧＭの音量を変更します"},
    {2, "\xB7\xB0\xBA\xDD\xCC\xA8\xB8\xDE",  // ｷｰｺﾝﾌｨｸﾞ
     "使用ボタンの変更を行います"},
    {3, "\xB3\xA8\xDD\xC4\xDE\xB3 \xD3\xB0\xC4\xDE",  // ｳｨﾝﾄﾞｳ ﾓｰﾄﾞ
     "画面をウィンドウモードにします"},
    {4, "\xCC\xD9\xBD\xB8\xD8\xB0\xDD\xD3\xB0\xC4\xDE",  // ﾌﾙｽｸﾘｰﾝﾓｰﾄﾞ
     "画面をフルスクリーンにします"},
    {5, "\xBD\xB8\xD8\xB0\xDD\xBC\xAE\xAF\xC4",  // ｽｸﾘｰﾝｼｮｯﾄ
     "ボタン６で画面のスクリーンショットをとります640*480で全画面、400*480でゲーム画面のみ"
     "になります"},
    {6, "\xC0\xB2\xD8\xAE\xB8\xB9\xDE\xB0\xBC\xDE",  // ﾀｲﾘｮｸｹﾞｰｼﾞ
     "敵の体力ゲージの表示を切り替えます"},
    {7, "\xC4\xB8\xC3\xDD\xCB\xAE\xB3",  // ﾄｸﾃﾝﾋｮｳ
     "プレイ中のステージでの得点内訳を表示します"},
    {29, "\xBA\xDD\xCC\xA8\xB8\xDE\xBC\xAE\xB7\xBE\xAF\xC3\xB2",  // ｺﾝﾌｨｸﾞｼｮｷｾｯﾃｲ
     "コンフィグをデフォルト状態に戻します"},
    {30, "DATA\xD8\xBE\xAF\xC4",  // DATAﾘｾｯﾄ
     "プレイ時間等のゲームデータを初期化します"},
    {31, "\xD3\xC4\xDE\xD9",  // ﾓﾄﾞﾙ
     "タイトル画面に戻ります"},
};
constexpr int kConfigItemCount = sizeof kConfigItems / sizeof kConfigItems[0];

constexpr int kHelpLineBytes = 44;
constexpr int kHelpLines = 32;

// One UTF-8 character at *p: its code point, moving *p past it. A broken sequence counts as
// one byte so that the text always moves on.
unsigned NextCodePoint(const char** p) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(*p);
  int length = s[0] < 0x80 ? 1 : (s[0] >> 5) == 6 ? 2 : (s[0] >> 4) == 14 ? 3
               : (s[0] >> 3) == 30 ? 4 : 1;
  unsigned cp = length == 1 ? s[0] : s[0] & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((s[i] & 0xC0) != 0x80) {
      *p += 1;
      return 0xFFFD;
    }
    cp = cp << 6 | (s[i] & 0x3F);
  }
  *p += length;
  return cp;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

int LoadWall() {
  int wall = LoadImageFile("data\\wall.bmp");
  if (wall == -1) FatalFileError("data\\wall.bmp");
  return wall;
}

// Window or full screen while the game runs. The change loses every image, so the panel
// frame, the fonts and the menu's wall are loaded again.
void SwitchScreenMode(int windowed, int* wall) {
  DeleteAllImages();
  ChangeWindowMode(windowed);
  if (windowed) {
    AllowWindowResize(1, 1);
    SetWindowScale(1.0, -1.0);
  } else {
    SetScreenMode(640, 480, 16, 60);
  }
  SetClipRect(0, 0, 640, 480);
  WaitVerticalBlank(30);
  LoadFrameImages();
  LoadFonts();
  *wall = LoadWall();
}

// Right (+1) or left (-1) on an item; 1 when the item has a setting to change.
int ChangeSetting(int id, int direction) {
  switch (id) {
    case 0:
      seVolume = Clamp(seVolume + 16 * direction, 0, 255);
      ApplyVolumes();
      return 1;
    case 1:
      bgmVolume = Clamp(bgmVolume + 16 * direction, 0, 255);
      ApplyVolumes();
      return 1;
    case 5:
      screenshotMode = (screenshotMode + (direction > 0 ? 1 : 2)) % 3;
      return 1;
    case 6:
      enemyGauge = 1 - enemyGauge;
      return 1;
    case 7:
      scoreTable = 1 - scoreTable;
      return 1;
    default:
      return 0;
  }
}

// Choices of a setting: the chosen one bright, the others dim.
void DrawChoices(int y, int chosen, std::initializer_list<std::pair<int, const char*>> choices) {
  int k = 0;
  for (const auto& [x, text] : choices) {
    DrawTextScaled(0, x, y, text, 255, k == chosen ? 255 : 128);
    ++k;
  }
}

void DrawItemValue(int id, int y) {
  switch (id) {
    case 0: DrawNumberAlpha(seVolume / 16, 224, y, 3, 255, 0); break;
    case 1: DrawNumberAlpha(bgmVolume / 16, 224, y, 3, 255, 0); break;
    case 5:
      DrawChoices(y, screenshotMode, {{224, "OFF"}, {272, "640x480"}, {368, "400x480"}});
      break;
    case 6: DrawChoices(y, enemyGauge, {{224, "OFF"}, {288, "ON"}}); break;
    // The score table is an on/off setting like the gauge; it is shown the same way so the
    // player can see what it is set to.
    case 7: DrawChoices(y, scoreTable, {{224, "OFF"}, {288, "ON"}}); break;
    default: break;
  }
}

void DrawStatistics() {
  char line[64];
  // ｷｮｳｶPOINT: strengthen points
  std::snprintf(line, sizeof line, "\xB7\xAE\xB3\xB6POINT  %9d", strengthenPoints);
  DrawText(0, 64, 432, line);
  // ﾌﾟﾚｲｶｲｽｳ: games played
  std::snprintf(line, sizeof line, "\xCC\xDF\xDA\xB2\xB6\xB2\xBD\xB3   %9d", playCount);
  DrawText(0, 64, 448, line);
  // ﾌﾟﾚｲｼﾞｶﾝ: play time
  std::snprintf(line, sizeof line, "\xCC\xDF\xDA\xB2\xBC\xDE\xB6\xDD    %02d:%02d:%02d",
                playHours, playFrames / 3600, (playFrames / 60) % 60);
  DrawText(0, 64, 464, line);
}

// The first 32 integers of each half of the record, for whoever tunes the game.
void DrawRecordDump() {
  configFile.playFrames = playFrames;
  configFile.playHours = playHours;
  int ints[kConfigCoveredInts];
  static_assert(sizeof ints <= sizeof configFile);
  std::memcpy(ints, &configFile, sizeof ints);
  DrawText(3, 384, 8, "RESAULT");
  DrawText(3, 384, 56, "DATA");
  for (int k = 0; k < 32; ++k) {
    DrawNumber(ints[k], 384 + 24 * (k % 8), 16 + 8 * (k / 8), 4, 3);
    DrawNumber(ints[64 + k], 384 + 24 * (k % 8), 64 + 8 * (k / 8), 4, 3);
  }
}

}  // namespace

std::vector<std::string> SplitHelpText(const char* text) {
  std::vector<std::string> lines(1);
  int width = 0;
  bool full = false;
  auto endLine = [&] {
    if (int(lines.size()) == kHelpLines) full = true;
    else lines.emplace_back();
    width = 0;
  };
  const char* p = text ? text : "";
  while (*p && !full) {
    const char* start = p;
    const unsigned cp = NextCodePoint(&p);
    if (cp == '#') {
      // "#r" ends a line; '#' with anything else is dropped together with it.
      if (!*p) break;
      const unsigned next = NextCodePoint(&p);
      if (next == 'r') endLine();
      continue;
    }
    // Widths as the game's own encoding counts bytes: one for ASCII and half-width
    // katakana, two for a full-width character. A full-width character that would cross
    // the line's end goes whole to the next line instead of being cut in two.
    const int w = cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2;
    if (width + w > kHelpLineBytes) {
      endLine();
      if (full) break;
    }
    lines.back().append(start, p);
    width += w;
    if (width >= kHelpLineBytes) endLine();
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

void DrawHelpText(const char* text) {
  const std::vector<std::string> lines = SplitHelpText(text);
  for (size_t i = 0; i < lines.size(); ++i)
    DrawSystemText(64, 384 + 16 * int(i), lines[i].c_str(), MakeColor(255, 255, 255), 0);
}

int ConfigMenu() {
  int wall = LoadWall();
  ResetMenuGlow();
  // Fixed while the menu is open: a data reset that hides items shows next time.
  int ids[kConfigItemCount];
  const ConfigItem* items[kConfigItemCount];
  int count = 0;
  for (const ConfigItem& item : kConfigItems) {
    const bool listed = (item.id == 5 && configFile.screenshotUnlocked == 2) ||
                        (item.id == 6 && configFile.gaugeUnlocked == 2) ||
                        (item.id == 7 && configFile.scoreTableUnlocked == 2) ||
                        (item.id < 5 || item.id > 7);
    if (!listed) continue;
    ids[count] = item.id;
    items[count++] = &item;
  }
  int cursor = 0, latch = 1, leave = 0;
  SetTextSize(16);

  while (!leave) {
    SetBlendMode(kBlendAlpha, 255);
    DrawImageRotated(320, 240, 1.0, 0.0, wall, 1, 0);
    for (int i = 0; i < count; ++i) {
      const int y = 64 + 16 * i;
      DrawTextScaled(0, 64, y, items[i]->label, 255, menuGlow.current[i]);
      DrawItemValue(ids[i], y);
    }
    DrawHelpText(items[cursor]->help);
    StepMenuGlow(count, cursor, 16, count);
    DrawStatistics();
    if (debugMode == 1) DrawRecordDump();
    DrawText(2, 64, 0, "CONFIG");

    int word = 0;
    const int input = MenuInput(&cursor, &latch, count, kMenuHasBack, &word);
    if (input & kMenuLive) {
      const int id = ids[cursor];
      if ((word & 0x4) && ChangeSetting(id, +1)) {
        PlayCursorSound();
        latch = 1;
      }
      if ((word & 0x2) && ChangeSetting(id, -1)) {
        PlayCursorSound();
        latch = 1;
      }
    }
    if (input & kMenuDecide) {
      switch (ids[cursor]) {
        case 2: KeyConfigMenu(); break;
        case 3: SwitchScreenMode(1, &wall); break;
        case 4: SwitchScreenMode(0, &wall); break;
        case 29:
          ConfigDefaults();
          ApplyVolumes();
          break;
        // The fresh volumes are heard from the next time volumes are applied.
        case 30: ResetConfigData(); break;
        case 31: leave = 1; break;
        default: break;
      }
    }
    if (input & kMenuBack) leave = 1;
    EndFrame();
  }
  DeleteImage(wall);
  SaveConfig();
  return 0;
}
