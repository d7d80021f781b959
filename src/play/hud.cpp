/*
 * Draws the non-object part of a play frame from the shared play-state globals, after the objects.
 * DrawHud calls the panel parts in a fixed order, each part setting the blend mode it needs, then
 * the debug overlays. The pool dumps share one template that walks the live slots and hands each
 * one to a formatter for its pool. vramMaxUsed is a running maximum that is kept across frames,
 * and ShieldGaugeDigits turns a shield strength into the four digit images of the gauge.
 */
#include "play/hud.h"

#include <cstdio>

#include "objects/play_state.h"
#include "objects/pools.h"
#include "platform/kit.h"
#include "play/debug_state.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"
#include "shell/program.h"
#include "stages/graphics_registry.h"

// Only ever raised here, by DrawVideoMemory, to any larger in-use figure it sees.
int vramMaxUsed;

namespace {

constexpr int kFont = 3;  // every HUD text is in the small 6 x 8 font

// hudSeqs sequences (cut from the gauge sheet).
constexpr int kPowerPip = 0;
constexpr int kPowerLabel = 1;
constexpr int kShipIcon = 2;
constexpr int kShieldLabel = 3;
constexpr int kGaugeDigits = 4;
constexpr int kMeatIcon = 2;  // itemSeqs

// More icons than this would all lie right of the screen anyway.
constexpr int kMaxShipIcons = 16;
// Each dump shows at most this many lines, 8 px apart from y 32, so the last one sits at y 512.
constexpr int kDumpLines = 61;

// Every panel icon goes through this unrotated draw at the given scale.
void Icon(int image, int x, int y, double scale = 1.0) {
  DrawImageRotated(x, y, scale, 0.0, image, 1, 0);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The stage's row of the statistics; a stage index outside the table shows the first row
// rather than memory beside it.
const int* StageRow() { return stageStats[stageIndex >= 0 && stageIndex < 16 ? stageIndex : 0]; }

void DrawScoreAndStock() {
  SetBlendMode(kBlendAlpha, 255);
  Icon(frameImages[1], 560, 240);

  DrawText(kFont, 512, 16, "SCORE");
  DrawNumber(score, 560, 16, 10, 3);

  SetBlendMode(kBlendAlpha, 255);
  // The stock shows the ship object's hp, not shipsLeft, clamped to 0..16. Each icon is offset in
  // its 8-frame sequence by its index, so neighbouring icons blink out of step.
  const int ships = Clamp(friendPool.slot[0].hp, 0, kMaxShipIcons);
  for (int i = 0; i < ships; ++i) Icon(hudSeqs[kShipIcon][(blinkPhase + i) % 8], 512 + 12 * i, 48);

  SetBlendMode(kBlendAlpha, 255);
  const int power = Clamp(powerLevel, 0, 8);
  // Up to 8 power pips, 7 px apart from x 509, with the label drawn over them at x 534.
  for (int i = 0; i < power; ++i) Icon(hudSeqs[kPowerPip][(blinkPhase + i) % 8], 509 + 7 * i, 65);
  Icon(hudSeqs[kPowerLabel][0], 534, 64);

  Icon(itemSeqs[kMeatIcon][blinkPhase % 8], 512, 80, 0.5);
  DrawNumber(StageRow()[kMeatCount], 560, 80, 5, 3);
}

void DrawShieldGauge() {
  if (shieldActive == 0 || shieldSlot == -1) return;
  // This also rejects negative slots other than -1 and slots past the pool, before they are used
  // as an index.
  if (shieldSlot < 0 || shieldSlot >= kPoolSlots) return;
  const int wt = friendPool.slot[shieldSlot].wt;
  // The gauge fades with the shield, because its strength doubles as the alpha, clamped to 0..255.
  // The mode goes back to opaque at the end.
  SetBlendMode(kBlendAlpha, Clamp(wt, 0, 255));
  Icon(hudSeqs[kShieldLabel][0], 560, 112);
  const ShieldDigits g = ShieldGaugeDigits(wt);
  for (int i = 0; i < 4; ++i) Icon(hudSeqs[kGaugeDigits][g.d[i]], 560 + 16 * i, 144);
  SetBlendMode(kBlendAlpha, 255);
}

void DrawStageColumns() {
  struct Column {
    const char* label;
    int y;
    int column;
  };
  static const Column kColumns[] = {
      {"ENEMY", 176, kEnemyPoints}, {"HIT", 184, kHitPoints},   {"MEAT", 192, kItemPoints},
      {"SKULL", 200, kSkullPoints}, {"MISS", 208, kMissCount},
  };
  const int* row = StageRow();
  // Each label sits at x 496 with the number of its stage-statistics column beside it, one 8 px
  // row apart.
  for (const Column& c : kColumns) {
    DrawText(kFont, 496, c.y, c.label);
    DrawNumber(row[c.column], 520, c.y, 10, 3);
  }
}

void DrawVideoMemory() {
  int total = 0, free = 0;
  GetVideoMemory(&total, &free);
  // In use is total minus free. The maximum survives from frame to frame until stage set-up clears
  // it.
  if (total - free > vramMaxUsed) vramMaxUsed = total - free;
  static const char* const kLabels[] = {"VRAM (KByte)", "FREE", "USE", "MAX", "ALL", "FPS"};
  for (int i = 0; i < 6; ++i) DrawText(kFont, 496, 424 + 8 * i, kLabels[i]);
  // The kit's figures are divided by 1000 for the KByte title. The five values start at y 432, one
  // row below the title at y 424, so each value lines up with the label after it.
  const int values[] = {free / 1000, (total - free) / 1000, vramMaxUsed / 1000, total / 1000,
                        frameClock.fps};
  for (int i = 0; i < 5; ++i) DrawNumber(values[i], 536, 432 + 8 * i, 6, 3);
}

void DrawPoolCounts() {
  // The overlay lists the player's side first, each with its bullets, then the rest; not
  // the pools' own order.
  static const PoolId kListed[kPoolCount] = {kFriendPool, kShotPool,     kEnemyPool,
                                             kBulletPool, kParticlePool, kItemPool};
  int all = 0;
  for (int line = 0; line < kPoolCount; ++line) {
    const int p = kListed[line];
    // Every listed pool adds its live count into the ALL total drawn below the list.
    const int n = AliveCount(*allPools[p]);
    all += n;
    DrawText(kFont, 496, 336 + 8 * line, poolNames[p]);
    DrawNumber(n, 496, 336 + 8 * line, 18, 3);
  }
  DrawText(kFont, 496, 384, "ALL");
  DrawNumber(all, 496, 384, 18, 3);

  char line[64];
  // Positions are stored in 1024ths of a pixel, so x is divided by 1024; mapWide is divided by 64.
  std::snprintf(line, sizeof line, "cmx=%04d  x=%04d", cmx, friendPool.slot[0].x / 1024);
  DrawText(kFont, 496, 400, line);
  std::snprintf(line, sizeof line, "mapwide=%04d", mapWide / 64);
  DrawText(kFont, 496, 410, line);
}

// One line per live slot, in slot order, at most kDumpLines of them.
template <typename Format>
void DumpPool(const char* title, const ObjectPool& pool, Format format) {
  DrawText(kFont, 16, 24, title);
  // A pool that reports more capacity than kPoolSlots is still read no further than kPoolSlots.
  const int n = pool.capacity < kPoolSlots ? pool.capacity : kPoolSlots;
  char line[192];
  int k = 0;
  // i walks the slots and k counts the lines printed; empty slots (state 0) are skipped without
  // using up a line.
  for (int i = 0; i < n && k < kDumpLines; ++i) {
    const GameObject& o = pool.slot[i];
    if (o.state == 0) continue;
    format(line, sizeof line, i, o);
    DrawText(kFont, 16, 32 + 8 * k, line);
    ++k;
  }
}

void FormatFriend(char* out, size_t size, int, const GameObject& o) {
  std::snprintf(out, size,
                " s=%03d  f=%02d  mode=%02d  wt=%4d  x=%4d  y=%4d  z=%4d scale=%6d alpha=%3d",
                o.type, o.state, o.mode, o.wt, o.x / 1024, o.y / 1024, o.z / 1024, o.scale,
                o.alpha);
}

void FormatEnemy(char* out, size_t size, int slot, const GameObject& o) {
  std::snprintf(out, size,
                "num=%4d s=%03d f=%02d mode=%02d x=% 4d y=% 4d z=% 4d ff3=% 4d xv=% 4d yv=% 4d "
                "wt=% 5d",
                slot, o.type, o.state, o.mode, o.x / 1024, o.y / 1024, o.z / 1024, o.ff3, o.xv,
                o.yv, o.wt);
}

void FormatSmall(char* out, size_t size, int, const GameObject& o) {
  std::snprintf(out, size, " s=%03d f=%02d mode=%02d x=% 4d y=% 4d z=% 4d etc=% 4d ", o.type,
                o.state, o.mode, o.x / 1024, o.y / 1024, o.z / 1024, o.paramC);
}

void DrawDumps() {
  // Dumps start half-transparent; debugViews[2] is not read here.
  SetBlendMode(kBlendAlpha, 128);
  if (debugViews[0]) DumpPool("FRIEND", friendPool, FormatFriend);
  if (debugViews[1]) {
    DumpPool("ENEMY", enemyPool, FormatEnemy);
    SetBlendMode(kBlendAlpha, 255);
  }
  if (debugViews[3]) {
    DumpPool("ENEMY BULLET", bulletPool, FormatSmall);
    SetBlendMode(kBlendAlpha, 255);
  }
  if (debugViews[4]) {
    DumpPool("Particle", particlePool, FormatSmall);
    SetBlendMode(kBlendAlpha, 255);
  }
}

}  // namespace

// The strength lasts wt / 8 frames, clamped to 594000, and only the last two digits of the seconds
// are shown. For example, wt 1000 gives t 125, seconds 2 and hundredths 12500 / 60 = 208, so the
// digits are 0, 2, 0, 8.
ShieldDigits ShieldGaugeDigits(int wt) {
  const int t = Clamp(wt / 8, 0, 594000);
  const int seconds = t / 60;
  const int hundredths = 100 * t / 60;
  return {{(seconds / 10) % 10, seconds % 10, (hundredths % 100) / 10, hundredths % 10}};
}

// Later parts draw over earlier ones. The pool counts show only when debugMode is exactly 1, while
// each dump depends on its debugViews entry alone.
void DrawHud() {
  DrawScoreAndStock();
  DrawShieldGauge();
  DrawStageColumns();
  DrawVideoMemory();
  if (debugMode == 1) DrawPoolCounts();
  DrawDumps();
}
