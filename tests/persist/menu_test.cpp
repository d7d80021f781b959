// The menu widget: the input rules every menu shares (latch, wrap, exact button masks) and
// the list's layout and glow.
#include "persist/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "persist/keys.h"
#include "persist/menu_run_fixture.h"
#include "platform/canvas.h"
#include "platform/kit.h"
#include "shell/frame_driver.h"

namespace {

using MenuInputTest = MenuRun;

// Case i is held on frame i + 1, and EndFrame after each pass moves the script on, so each call
// reads its own case's word. Cursor and latch come fresh from the case rather than the pass
// before. With the latch set, any input returns kMenuLatched and nothing else happens. Down and up
// together on item 4 of 5 wrap down to 0, then up back to 4.
TEST_F(MenuInputTest, OnePassPerCase) {
  struct Case {
    const char* what;
    int word;
    int count, cursor, latch, rules;
    int cursorAfter, latchAfter, result;
  } const cases[] = {
      {"nothing held opens the latch", 0x0, 5, 2, 1, 0, 2, 0, kMenuLive},
      {"a button held since the menu opened", 0x10, 5, 2, 1, 0, 2, 1, kMenuLatched},
      {"a direction held since the menu opened", 0x1, 5, 2, 1, 0, 2, 1, kMenuLatched},
      {"down", 0x1, 5, 2, 0, 0, 3, 1, kMenuLive},
      {"down on the last item wraps", 0x1, 5, 4, 0, 0, 0, 1, kMenuLive},
      {"up on the first item wraps", 0x8, 5, 0, 0, 0, 4, 1, kMenuLive},
      {"down and up together: both, down first", 0x9, 5, 4, 0, 0, 4, 1, kMenuLive},
      {"left and right are the menu's own", 0x6, 5, 2, 0, 0, 2, 0, kMenuLive},
      {"SHOT decides", 0x10, 5, 2, 0, 0, 2, 1, kMenuLive | kMenuDecide},
      {"SHOT with a direction still decides", 0x14, 5, 2, 0, 0, 2, 1, kMenuLive | kMenuDecide},
      {"down and SHOT: the new item is decided", 0x11, 5, 2, 0, 0, 3, 1,
       kMenuLive | kMenuDecide},
      {"SHOT with button 2 is no decide", 0x30, 5, 2, 0, 0, 2, 0, kMenuLive},
      {"SHOT with button 8 is no decide", 0x810, 5, 2, 0, 0, 2, 0, kMenuLive},
      {"buttons past 8 are not looked at", 0x2010, 5, 2, 0, 0, 2, 1, kMenuLive | kMenuDecide},
      {"HOLD leaves a menu with a back button", 0x20, 5, 2, 0, kMenuHasBack, 2, 1,
       kMenuLive | kMenuBack},
      {"HOLD does nothing in a menu without one", 0x20, 5, 2, 0, 0, 2, 0, kMenuLive},
      {"HOLD with SHOT is neither", 0x30, 5, 2, 0, kMenuHasBack, 2, 0, kMenuLive},
      {"any button decides in the key menu", 0x400, 5, 2, 0, kMenuAnyButton, 2, 1,
       kMenuLive | kMenuDecide},
      {"two buttons decide there too", 0x300, 5, 2, 0, kMenuAnyButton, 2, 1,
       kMenuLive | kMenuDecide},
      {"a direction alone decides nothing there", 0x4, 5, 2, 0, kMenuAnyButton, 2, 0,
       kMenuLive},
  };
  std::string script;
  for (size_t i = 0; i < std::size(cases); ++i)
    script += std::to_string(i + 1) + " " + std::to_string(cases[i].word) + "\n";
  Script(script);
  for (const Case& c : cases) {
    int cursor = c.cursor, latch = c.latch, word = -1;
    const int result = MenuInput(&cursor, &latch, c.count, c.rules, &word);
    EXPECT_EQ(word, c.word) << c.what;
    EXPECT_EQ(cursor, c.cursorAfter) << c.what;
    EXPECT_EQ(latch, c.latchAfter) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
    EndFrame();
  }
}

TEST_F(MenuInputTest, SameButtonForShotAndHoldDecidesAndLeavesOnOnePress) {
  // With one mask for both roles, a single 0x10 press both decides and leaves.
  holdMask = shotMask;
  Script("1 0x10\n");
  int cursor = 1, latch = 0;
  EXPECT_EQ(MenuInput(&cursor, &latch, 3, kMenuHasBack, nullptr),
            kMenuLive | kMenuDecide | kMenuBack);
}

TEST_F(MenuInputTest, ShotHeldWhileTheMenuOpensDecidesOnlyAfterARelease) {
  // Frames 1-3 SHOT still held from the screen before, 4 released, 5-7 pressed anew.
  Script("1-3 0x10\n5-7 0x10\n");
  // Frames 1 to 3 only report latched, and the release on frame 4 opens the latch. The press on
  // frame 5 decides. The latch is set again by that press, so frames 6 and 7, still held, decide
  // nothing more.
  int cursor = 0, latch = 1;
  int decidedAt = 0, decisions = 0;
  for (int frame = 1; frame <= 8; ++frame) {
    if (MenuInput(&cursor, &latch, 4, 0, nullptr) & kMenuDecide) {
      if (!decidedAt) decidedAt = frame;
      ++decisions;
    }
    EndFrame();
  }
  EXPECT_EQ(decidedAt, 5);
  EXPECT_EQ(decisions, 1) << "a held press acts once, with no repeat";
}

TEST_F(MenuInputTest, TheLatchAloneForScreensWithoutACursor) {
  int latch = 1;
  // The latch stays shut while 0x10 is held. A word with only bits past the twelfth counts as
  // nothing held, so it opens the latch, and a press after that returns 1.
  EXPECT_EQ(MenuLatchOpen(0x10, &latch), 0);
  EXPECT_EQ(latch, 1);
  EXPECT_EQ(MenuLatchOpen(0x2000, &latch), 1) << "Space is beyond the menus' 12 bits";
  EXPECT_EQ(latch, 0);
  EXPECT_EQ(MenuLatchOpen(0x10, &latch), 1);
}

// ---- the list ----------------------------------------------------------------------------

// The first and last screen rows with any lit pixel in the column band x0..x1.
void LitRows(int x0, int x1, int* top, int* bottom) {
  // A pixel counts as lit when any of its low 24 bits is set, whatever its top byte. The inner
  // break moves to the next row once the row is known to be lit.
  const uint32_t* pixels = canvas::ScreenPixels();
  *top = -1, *bottom = -1;
  for (int y = 0; y < canvas::kScreenH; ++y)
    for (int x = x0; x < x1; ++x)
      if (pixels[y * canvas::kScreenW + x] & 0xFFFFFF) {
        if (*top < 0) *top = y;
        *bottom = y;
        break;
      }
}

using MenuListTest = MenuRun;

TEST_F(MenuListTest, TheLastItemStandsAt416WhateverTheCount) {
  static const char* const kLabels[9] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
  struct Case {
    int count, firstY;
  } const cases[] = {{9, 160}, {5, 288}, {2, 384}, {1, 416}};
  Script("");
  for (const Case& c : cases) {
    ResetMenuGlow();
    ClearScreen();
    DrawMenuList(64, c.count, -1, kLabels);
    int top = 0, bottom = 0;
    LitRows(0, 640, &top, &bottom);
    // Font 2 cells are 32 high; the glyphs sit inside their cell.
    EXPECT_GE(top, c.firstY) << c.count;
    EXPECT_LT(top, c.firstY + 32) << c.count;
    EXPECT_GE(bottom, 416) << c.count;
    EXPECT_LT(bottom, 448) << c.count;
  }
}

TEST_F(MenuListTest, TheSelectedItemGlowsUpIn16FramesAndALeftOneFadesIn16) {
  static const char* const kLabels[3] = {"YES", "NO", "MAYBE"};
  Script("");
  ResetMenuGlow();
  // The glow moves 8 a frame, as the step from 255 to 247 below shows. So 128 climbs to 248 by
  // frame 15 and reaches 255 on frame 16, and the left item falls from 255 to 135 and then 128 the
  // same way.
  for (int frame = 1; frame <= 16; ++frame) {
    DrawMenuList(100, 3, 0, kLabels);
    if (frame == 15) {
      EXPECT_LT(menuGlow.current[0], 255);
    }
  }
  EXPECT_EQ(menuGlow.current[0], 255);
  EXPECT_EQ(menuGlow.current[1], 128);
  for (int frame = 1; frame <= 16; ++frame) {
    DrawMenuList(100, 3, 1, kLabels);
    if (frame == 15) {
      EXPECT_GT(menuGlow.current[0], 128);
    }
  }
  EXPECT_EQ(menuGlow.current[0], 128);
  EXPECT_EQ(menuGlow.current[1], 255);
}

TEST_F(MenuListTest, PositionsBeyondAShorterListStillFadeOut) {
  static const char* const kLabels[2] = {"YES", "NO"};
  Script("");
  ResetMenuGlow();
  menuGlow.target[7] = menuGlow.current[7] = 255;  // left behind by a longer menu
  // A position past the list's count keeps its target but still steps its current toward that
  // target each draw. So it holds at 255 until the target drops, then falls by 8.
  for (int frame = 0; frame < 16; ++frame) DrawMenuList(100, 2, 0, kLabels);
  EXPECT_EQ(menuGlow.current[7], 255) << "its target is not the short list's to change";
  menuGlow.target[7] = 128;
  DrawMenuList(100, 2, 0, kLabels);
  EXPECT_EQ(menuGlow.current[7], 247);
}

TEST_F(MenuListTest, ANewlySelectedItemStartsWideAndClosesIn) {
  static const char* const kLabels[1] = {"I"};
  Script("");
  ResetMenuGlow();
  ClearScreen();
  // The one item's row band is 416 to 448. The leftmost copy starts at 320 - 14 * 15, and its
  // glyph may end up to 32 pixels further right.
  DrawMenuList(320, 1, 0, kLabels);  // glow 136: copies 14 pixels apart, 15 each way
  int left = 640, right = -1;
  const uint32_t* pixels = canvas::ScreenPixels();
  for (int y = 416; y < 448; ++y)
    for (int x = 0; x < 640; ++x)
      if (pixels[y * 640 + x] & 0xFFFFFF) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_LE(left, 320 - 14 * 15 + 32);
  EXPECT_GE(right, 320 + 14 * 15);
  // Twenty more draws bring the glow to full, at which point every copy lies within the label's
  // own 32-pixel cell.
  for (int frame = 0; frame < 20; ++frame) DrawMenuList(320, 1, 0, kLabels);
  ClearScreen();
  DrawMenuList(320, 1, 0, kLabels);
  left = 640, right = -1;
  for (int y = 416; y < 448; ++y)
    for (int x = 0; x < 640; ++x)
      if (pixels[y * 640 + x] & 0xFFFFFF) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GE(left, 320);
  EXPECT_LT(right, 320 + 32) << "at full glow every copy stands on the label";
}

}  // namespace
