// The caution and boss-name screens: building each screen out of message particles, and
// the frame step of those parts. Every part waits out its delay invisible, then fades or
// grows in, holds, and leaves between the 300th and 600th frame of its age, so a screen
// lives about ten seconds.
#include "stages/captions.h"

#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"

namespace {

enum CaptionType {
  kCautionPlate = 240,  // plate or number of the caution panel
  kWarningBand = 241,   // scrolling band along the top or bottom edge
  kNamePlate = 242,     // fades in and out
  kNameGlow = 243,      // converges onto its place out of three glowing copies
  kNameShard = 244,     // scattered piece that grows and fades
  kSlidingPlate = 245,  // slides in from the left, holds, slides out to the right
  kInvertingBand = 246,
};

// The caution panel, in the order its numbers draw from the random table.
struct CautionRow {
  int x, y;      // px
  int scale;
  int sequence;
  int frame;
  int delay;
  int modulus;   // 0: a plate; else a number NextRandom() % modulus + base
  int base;
  int format;    // the number's format in the renderer
};

constexpr CautionRow kCautionPanel[16] = {
    {-96, 64, 0x10000, 0, 0, 0, 0, 0, 0},
    {-8, 48, 0x20000, 0, 0, 20, 64, 120, 0},
    {160, 64, 0x10000, 5, 0, 40, 0, 0, 0},
    {-96, 128, 0x10000, 1, 0, 60, 0, 0, 0},
    {48, 96, 0x10000, 1, 0, 80, 64, 180, 1},
    {48, 128, 0x10000, 1, 0, 80, 64, 110, 1},
    {160, 128, 0x10000, 6, 0, 100, 0, 0, 0},
    {-96, 192, 0x10000, 2, 0, 120, 0, 0, 0},
    {-8, 176, 0x20000, 1, 0, 140, 256, 600, 0},
    {160, 192, 0x10000, 7, 0, 160, 0, 0, 0},
    {-96, 256, 0x10000, 3, 0, 180, 0, 0, 0},
    {128, 256, 0x10000, 8, 1, 200, 0, 0, 0},
    {-96, 320, 0x10000, 4, 0, 220, 0, 0, 0},
    {-8, 304, 0x20000, 8, 0, 240, 15, 80, 0},
    {160, 320, 0x10000, 13, 0, 260, 0, 0, 0},
    {0, 448, 0x10000, 9, 0, 260, 0, 0, 0},
};

int AddPart(int type, int xPx, int yPx, int sequence, int delay) {
  int slot = SpawnMessagePart();
  if (slot < 0) return -1;
  GameObject& m = particlePool.slot[slot];
  m.type = type;
  m.x = xPx * 1024;
  m.y = yPx * 1024;
  m.sequence = sequence;
  m.wt = delay;
  m.alpha = 0;
  m.scale = 0x10000;
  return slot;
}

void CautionPanel() {
  for (const CautionRow& row : kCautionPanel) {
    int slot = AddPart(kCautionPlate, row.x, row.y, row.sequence, row.delay);
    if (slot < 0) continue;
    GameObject& m = particlePool.slot[slot];
    m.scale = row.scale;
    m.frame = row.frame;
    if (row.modulus != 0) {
      m.ff3 = 1;
      m.paramA = NextRandom() % row.modulus + row.base;
      m.paramB = row.format;
    }
  }
}

void WarningBands() {
  for (int k = 0; k < 3; ++k) {
    int top = AddPart(kWarningBand, (k - 1) * 256, 32, 10, 0);
    if (top >= 0) particlePool.slot[top].xv = -8192;
    int bottom = AddPart(kWarningBand, (1 - k) * 256, 448, 10, 0);
    if (bottom >= 0) particlePool.slot[bottom].xv = 8192;
  }
}

void BossName(int nameIndex) {
  for (int i = 0; i < 13; ++i) {
    int slot = AddPart(kNameShard, -192 + 32 * i, 0, 12, 20 + 4 * i);
    if (slot < 0) continue;
    GameObject& m = particlePool.slot[slot];
    int r = NextRandom();
    int r2 = NextRandom();
    int r3 = NextRandom();
    m.y = (r % 16 + 22) * 8192;
    m.drawAngle = r2 % 1024;
    m.paramA = (r3 % 96 + 32) * 1024;  // the largest size it grows to
    m.scale = 0;
    m.blend = 3;
    m.frame = 0;
    m.z += 8;
  }
  int upper = AddPart(kNamePlate, 0, 96, 3 * nameIndex + 64, 1);
  if (upper >= 0) particlePool.slot[upper].paramA = 128;
  int name = AddPart(kNameGlow, 0, 240, 3 * nameIndex + 66, 60);
  if (name >= 0) {
    particlePool.slot[name].scale = 0x40000;
    particlePool.slot[name].paramA = 128;
  }
  int lower = AddPart(kNamePlate, 0, 384, 11, 120);
  if (lower >= 0) particlePool.slot[lower].paramA = 128;
}

void AttackPlates() {
  int upper = AddPart(kSlidingPlate, -256, 352, 70, 1);
  if (upper >= 0) particlePool.slot[upper].frame = 0;
  int lower = AddPart(kSlidingPlate, -256, 416, 70, 20);
  if (lower >= 0) particlePool.slot[lower].frame = 1;
}

// Opacity is kept within what the blend modes take.
void Brighten(GameObject& m, int k) { m.alpha = m.alpha + k > 255 ? 255 : m.alpha + k; }
void Fade(GameObject& m, int k) { m.alpha = m.alpha - k < 0 ? 0 : m.alpha - k; }

// The name glow and the inverting band settle from their start size onto 1.0 while they
// show, and swell toward `largest` while they leave.
void Settle(GameObject& m) {
  if (m.scale >= 68608) {
    m.scale -= 3072;
  } else {
    m.scale = 0x10000;
  }
}

void Swell(GameObject& m, int largest) {
  if (m.scale >= 63896) {
    m.scale = m.scale + 1640 > largest ? largest : m.scale + 1640;
  } else {
    m.scale = 0x10000;
  }
}

void StepCautionPlate(GameObject& m) {
  m.blend = 1;
  if (m.spin > 360 && m.mode != 2) {
    m.mode = 2;
    m.wt = 0;
  }
  if (m.mode == 1) {
    m.wt += 1;
    Brighten(m, 8);
  } else if (m.mode == 2) {
    m.wt += 1;
    m.alpha -= 2;
    if (m.alpha < 10) m.state = 3;
  }
}

void StepWarningBand(GameObject& m) {
  m.blend = 0;
  if (m.spin < 300) {
    Brighten(m, 4);
  } else if (m.spin > 300) {
    Fade(m, 2);
  }
  if (m.spin > 600) m.state = 3;
  m.x += m.xv;
  // Three pieces 256 px apart tile the width: one that scrolls off an edge re-enters at
  // the other.
  if (m.xv < 0 && m.x < -0x5C000) m.x += 0xC0000;
  if (m.xv > 0 && m.x > 0x5C000) m.x -= 0xC0000;
}

void StepSlidingPlate(GameObject& m) {
  if (m.mode == 1 || m.mode == 3) {
    if (m.mode == 1) {
      Brighten(m, 4);
    } else {
      Fade(m, 4);
    }
    m.xv = m.xv + 128 > 0x8000 ? 0x8000 : m.xv + 128;
    m.x += m.xv;
    if (m.mode == 1 && m.x > 0x1C000) {
      m.x = 0x1C000;
      m.xv = 0;
      m.wt = 0;
      m.mode = 2;
    } else if (m.mode == 3 && m.x > 0x5C000) {
      m.state = 3;
    }
  } else if (m.mode == 2) {
    Brighten(m, 4);
    m.wt += 1;
    if (m.wt >= 180) m.mode = 3;
  }
}

}  // namespace

void StageCaption(int kind, int nameIndex) {
  switch (kind) {
    case 0: CautionPanel(); break;
    case 1: WarningBands(); break;
    case 2: BossName(nameIndex); break;
    case 3: AttackPlates(); break;
    default: break;
  }
}

void UpdateCaptionPart(int slot) {
  GameObject& m = particlePool.slot[slot];
  m.spin += 1;
  if (m.mode == 0) {
    m.wt -= 1;
    m.alpha = 0;
    if (m.type == kInvertingBand) {
      m.blend = 0;
      m.paramA = 0;
    }
    if (m.wt >= 0) return;
    m.mode = 1;
    m.wt = 0;
    if (m.type == kNameGlow) m.paramA = 0;
  }
  // The name parts share one timetable: leave at 300, gone at 600.
  if (m.type == kNamePlate || m.type == kNameGlow || m.type == kInvertingBand) {
    if (m.spin == 300) m.mode = 2;
    if (m.spin >= 600) {
      m.state = 3;
      return;
    }
  }
  switch (m.type) {
    case kCautionPlate: StepCautionPlate(m); break;
    case kWarningBand: StepWarningBand(m); break;
    case kNamePlate:
      if (m.mode == 1) Brighten(m, 2);
      if (m.mode == 2) Fade(m, 4);
      break;
    case kNameGlow:
      if (m.mode == 1) {
        m.paramA = m.paramA + 4 > 255 ? 255 : m.paramA + 4;
        Brighten(m, 16);
        Settle(m);
      } else if (m.mode == 2) {
        m.paramA -= 2;
        Fade(m, 4);
        Swell(m, 0x80000);
      }
      break;
    case kNameShard:
      if (m.spin == 299) m.mode = 2;
      if (m.spin >= 599) {
        m.state = 3;
        break;
      }
      if (m.mode == 1) {
        Brighten(m, 64);
        m.scale = m.scale + 8192 < m.paramA ? m.scale + 8192 : m.paramA;
      } else if (m.mode == 2) {
        Fade(m, 4);
        int s = m.scale - 8192 < 0 ? 0 : m.scale - 8192;
        m.scale = s < m.paramA ? s : m.paramA;
      }
      break;
    case kSlidingPlate: StepSlidingPlate(m); break;
    case kInvertingBand:
      if (m.mode == 1) {
        m.paramA += 4;
        Brighten(m, 16);
        Settle(m);
      } else if (m.mode == 2) {
        m.paramA -= 4;
        Fade(m, 4);
        Swell(m, 0x40000);
      }
      break;
    default: break;
  }
}
