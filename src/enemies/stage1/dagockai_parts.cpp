// The parts of the last boss of stage 1 (1112..1120). While the front body lives the rear
// body carries only its wings (with their guns) and two short legs; once it breaks loose the
// wings fold back and grow guns and legs, and the rear body grows a tail of eight segments
// ending in five spines, a head and two feelers. The front body itself lets out the fliers.
//
//   1112 wings (parts 0, 1 of the rear body)   1116 spines at the tail's tip (0..4)
//   1113 legs (rear body, wings, husks)         1117 head (part 3), a waving tentacle
//   1114 fliers (part 16 of the front body)     1118 feelers (parts 4, 5)
//   1115 tail segments (part 2, then 0 down     1119 beam gun on each wing (its part 3)
//        the chain), a ripple of side shots     1120 rear gun on each wing (its part 4)
//
// A part's side comes from its flip: -1 left, +1 right. Measures in table units (ff3,
// paramC and the like) are eighths of a pixel: n x (cosTable, sinTable)[a].
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage1/dagockai_common.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

using dagockai::Along;
using dagockai::Breathe;
using dagockai::FollowParentDown;
using dagockai::Holder;
using dagockai::PuffExhaust;
using dagockai::Side;
using dagockai::TurnWithInertia;

namespace {

constexpr int kTrailParticle = 39;
constexpr int kSideShot = 1;
constexpr int kAimedShot = 2;
constexpr int kPlainShot = 0;

void SetActive(int slot) { Enemy(slot).state = 2; }

// A part's spawn: the row's constants, the parent's place and heading.
GameObject& InitOnParent(int slot, int parentSlot) {
  GameObject& e = Enemy(slot);
  const GameObject& p = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  e.x = p.x;
  e.y = p.y;
  e.z = p.z + e.offZ;
  e.angle = p.angle;
  e.drawAngle = WrapAngle(e.angle + 256);
  e.drawKind = 1;
  return e;
}

void InitSidePart(int slot, int parentSlot, int part) {
  InitOnParent(slot, parentSlot).flip = part & 1;
}

// Guns take the side of the wing they sit on.
void InitWingGun(int slot, int parentSlot, int part) {
  InitOnParent(slot, parentSlot).flip = Enemy(parentSlot).flip;
}

void Place(GameObject& e, Point p) {
  e.x = p.x;
  e.y = p.y;
}

// The short death of the small parts: a spin, a blast.
void DieSmall(int slot) { EnemyDeath(slot, 10, 0, 0, 1, 1); }

// ---- 1112, wings --------------------------------------------------------------------------

constexpr int kWingReach = 160;
// Folded back once the rear body is loose: 120 px behind it, 160 off straight back.
constexpr int kFoldReach = 120;
constexpr int kFoldTurn = 160;
constexpr int kFoldFrame = 540;
// Legs grown when the wing folds: (how long, where they settle) per leg, outermost first.
constexpr int kWingLegs[4][2] = {{61440, -280}, {57344, -336}, {53248, -392}, {49152, -448}};

void HangWing(GameObject& w, const GameObject& body) {
  w.angle = body.angle;
  Place(w, PointFrom(body.x, body.y, kWingReach, WrapAngle(body.angle + Side(w) * 128)));
}

Point FoldPoint(const GameObject& w, const GameObject& body) {
  return PointFrom(body.x, body.y, kFoldReach,
                   WrapAngle(body.angle - Side(w) * kFoldTurn + 512));
}

void InitWing(int slot, int parentSlot, int part) {
  GameObject& w = InitOnParent(slot, parentSlot);
  w.flip = part & 1;
  w.frame = dagockai::kWingFrames;
  HangWing(w, Enemy(parentSlot));
}

// Three shots every 128 frames while the front body turns on the ship; a fan of five every
// 256 later on.
void WingVolleys(int slot) {
  GameObject& w = Enemy(slot);
  w.counterA = (w.counterA + 1) % 256;
  PlaceMuzzleAt(slot, 56, w.angle, -8);
  if (w.mode == 1) {
    if (w.counterA % 128 == 1) MuzzleFlash(slot, 1);
    if (w.counterA % 128 == 60) {
      PlayIfInView(slot, kSoundMachineGun);
      for (int o : {-64, 0, 64}) FireFromMuzzle(slot, 48, w.angle + o, kAimedShot);
    }
  } else if (w.wt > 360 && w.counterA == 60) {
    for (int o = -128; o <= 128; o += 64) FireFromMuzzle(slot, 24, w.angle + o, kAimedShot);
  }
}

// The wing folds back behind the loose rear body and grows its guns and legs.
void Fold(int slot, const GameObject& body) {
  GameObject& w = Enemy(slot);
  const int side = Side(w);
  if (w.wt > kFoldFrame) {
    w.angle = body.angle;
    Place(w, FoldPoint(w, body));
  } else {
    TurnWithInertia(w, 768, 8, 4);
    if (w.wt < 480) {
      SteerX(1500, slot, body.x + side * Px(128), enemyPool, 40);
      SteerY(1600, slot, body.y + Px(128), enemyPool, 44);
    } else {
      const Point p = FoldPoint(w, body);
      SteerX(3072, slot, p.x, enemyPool, 512);
      SteerY(3072, slot, p.y, enemyPool, 512);
    }
    Move(w);
  }
  if (w.wt != kFoldFrame) return;
  PlaySoundOnce(effectHandles[kSoundJoin]);
  SpawnPart(kDagockaiBeamGun, slot, dagockai::kBeamGunPart);
  SpawnPart(kDagockaiRearGun, slot, dagockai::kRearGunPart);
  w.auxG = 1;  // the legs read this as their signal to grow
  for (int i = 0; i < 4; ++i) {
    const int leg = SpawnPart(kDagockaiLeg, slot, dagockai::kFirstWingLegPart + w.flip + 2 * i);
    if (leg < 0) continue;
    GameObject& l = Enemy(leg);
    l.paramA = kWingLegs[i][0];
    l.paramB = kWingLegs[i][1];
    l.offZ += 2 * (i + 1);
  }
}

void StepWing(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& w = Enemy(slot);
  const GameObject& body = *Holder(slot);
  w.z = body.z + w.offZ;
  w.drawAngle = WrapAngle(w.angle + 256);
  Breathe(w, dagockai::kWingFrames);
  w.wt += 1;
  if (w.mode <= 2) {
    if (body.mode >= 3) {
      SetMode(w, 3);
    } else if (body.mode != w.mode && body.mode >= 1) {
      SetMode(w, body.mode);
    }
  }
  switch (w.mode) {
    case 0:
      HoldInvulnerable(w);
      HangWing(w, body);
      if (w.wt % 2 == 0) PuffExhaust(w);
      break;
    case 1:
    case 2:
      HoldInvulnerable(w);
      HangWing(w, body);
      WingVolleys(slot);
      break;
    case 3:
      HoldInvulnerable(w);
      Fold(slot, body);
      if (body.mode == 4 && w.wt > kFoldFrame) SetMode(w, 4);
      break;
    default:  // 4, 5: pinned, following the rear body's fight
      w.angle = body.angle;
      Place(w, FoldPoint(w, body));
      if ((body.mode == 4 || body.mode == 5) && body.mode != w.mode) SetMode(w, body.mode);
      break;
  }
}

void DieWing(int slot) { EnemyDeath(slot, 60, 0, 0, 1, 1); }

// ---- 1113, legs ---------------------------------------------------------------------------

// Legs start at half their picture's length and fade in.
constexpr int kLegStartScale = 0x8000;

void InitLeg(int slot, int parentSlot, int part) {
  GameObject& l = InitOnParent(slot, parentSlot);
  l.flip = part & 1;
  l.alpha = 0;
  l.scale = kLegStartScale;
}

// A hinge 16 px out from the parent, the leg 108 px x scale long from it.
void StepLeg(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& l = Enemy(slot);
  const GameObject& p = *Holder(slot);
  const int side = Side(l);
  HoldInvulnerable(l);
  l.wt += 1;
  l.alpha = std::min(l.alpha + 2, 255);
  if (l.mode == 0) {
    l.angleOffset = WrapAngle(((l.wt % 4) - 20) * side * 16);  // trembling
    if (p.auxG == 1) SetMode(l, 1);
  } else {
    if (l.scale < l.paramA) l.scale += 1024;
    const int settle = WrapAngle(side * l.paramB);
    l.angleOffset = WrapAngle(l.angleOffset + Sign(AngleDelta(settle, l.angleOffset)));
  }
  OrbitAround(enemyPool, slot, side, p.angle, 128, 128, 0, int(int64_t(l.scale) * 864 / 65536),
              l.flip * 512);
  l.z = p.z + l.offZ;
}

void DieLeg(int slot) { EnemyDeath(slot, 30, 0, 0, 1, 1); }

// ---- 1114, fliers -------------------------------------------------------------------------

constexpr int kFlierStartY = -128;
constexpr int kFlierSpread = 256;

// Born above the field near the front body, headed for where the ship is.
void InitFlier(int slot, int parentSlot, int part) {
  GameObject& f = InitOnParent(slot, parentSlot);
  f.x += Px(NextRandom() % kFlierSpread - kFlierSpread / 2);
  f.y = Px(kFlierStartY);
  f.angle = AngleTo(Ship().x, Ship().y, f.x, f.y);
  f.drawAngle = WrapAngle(f.angle + 256);
  f.speed = 0;
  f.frame = 0;
}

void StepFlier(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& f = Enemy(slot);
  f.wt += 1;
  f.drawAngle = WrapAngle(f.angle + 256);
  AnimateStep(slot, enemyPool, 2);
  if (f.frame > 1) f.frame = 0;
  f.speed = std::min(f.speed + 1, 1024);
  f.xv = CosAt(f.angle) * f.speed / 2;
  f.yv = SinAt(f.angle) * f.speed / 2;
  if (f.wt % 6 == 0) SpawnParticle(0, f.angle, f.x, f.y, f.z + 8, 0, 0, kTrailParticle);
  Move(f);
  if (f.y > Px(512)) f.state = 0;
}

// ---- 1115, tail segments; 1116, spines ----------------------------------------------------

constexpr int kTailSegments = 8;
constexpr int kSpines = 5;
constexpr int kTailTaper = 71;        // each segment is (71 - n) / 71 of the one before
constexpr int kFirstLinkLength = 192;
constexpr int kFirstJointReach = 384;
constexpr int kTailHold = -180;       // frames a segment holds its fire after the low pass
constexpr int kRippleCycle = 320;
constexpr int kTailFallFrames = 10;

void InitTail(int slot, int parentSlot, int part) {
  GameObject& t = InitOnParent(slot, parentSlot);
  t.optionIndex = Enemy(parentSlot).optionIndex + 1;
}

// Each segment grows the next one on its first frame; the last grows the spines.
void SetUpTail(int slot) {
  GameObject& t = Enemy(slot);
  if (t.optionIndex < kTailSegments) {
    SpawnPart(kDagockaiTail, slot, 0);
  } else if (t.optionIndex == kTailSegments) {
    for (int k = 0; k < kSpines; ++k) SpawnPart(kDagockaiSpine, slot, k);
  }
  t.state = 2;
}

// The segment trails its parent: a joint behind the parent, the segment behind the joint,
// bent by at most 4 per segment (32 at most) off the parent's heading and straightening.
void TrailParent(GameObject& t, const GameObject& p) {
  const bool first = p.type != kDagockaiTail;
  t.scale = int(int64_t(p.scale) * (kTailTaper - t.optionIndex) / kTailTaper);
  t.z = p.z + t.offZ;
  t.paramB = first ? kFirstLinkLength : p.paramB * (kTailTaper - t.optionIndex) / kTailTaper;
  t.ff3 = std::min(t.ff3 + 1, first ? kFirstJointReach : t.paramB);
  t.paramC = std::min(t.paramC + 1, t.paramB);
  const Point joint = Along(p.x, p.y, t.ff3, WrapAngle(p.angle + 512));
  t.offX = joint.x;
  t.offY = joint.y;
  const int limit = std::min(4 * t.optionIndex, 32);
  int bend = AngleDelta(AngleTo(joint.x, joint.y, t.x, t.y), p.angle);
  if (std::abs(bend) > limit) {
    bend = Sign(bend) * limit;
  } else {
    bend -= Clamp(bend, 2, -2);
  }
  t.angle = WrapAngle(p.angle + bend);
  t.drawAngle = WrapAngle(t.angle + 256);
  Place(t, Along(joint.x, joint.y, t.paramC, WrapAngle(t.angle + 512)));
}

// The segments pass the rear body's mode down the tail. The low pass (4) holds their fire:
// the first segment turns it into mode 1 with its count set back, the others copy that.
void CopyMode(GameObject& t, const GameObject& p) {
  if (p.mode == 4 || p.mode == 1) {
    t.mode = 1;
    t.counterA = kTailHold;
  } else {
    t.mode = p.mode;
  }
}

// High above the ship each segment fires a pair of side shots in turn, 20 frames after the
// one before it: a ripple running down the tail.
void Ripple(int slot) {
  GameObject& t = Enemy(slot);
  t.counterA += 1;
  PlaceMuzzleAt(slot, 0, t.angle, -8);
  if (t.counterA <= 0) return;
  const int phase = t.counterA % kRippleCycle;
  if (phase == (t.optionIndex + 3) * 20) MuzzleFlash(slot, 1);
  if (phase != (t.optionIndex + 6) * 20) return;
  PlayIfInView(slot, kSoundEnemyShot);
  const Point a = PointFrom(t.x, t.y, 24, WrapAngle(t.angle + 232));
  SpawnEnemyBullet(32, WrapAngle(t.angle + 384), a.x, a.y, kSideShot, 0, 0);
  const Point b = PointFrom(t.x, t.y, 24, WrapAngle(t.angle + 792));
  SpawnEnemyBullet(32, WrapAngle(t.angle - 384), b.x, b.y, kSideShot, 0, 0);
}

void StepTail(int slot) {
  GameObject& t = Enemy(slot);
  GameObject* p = Holder(slot);
  if (p) TrailParent(t, *p);
  t.spin += 1;
  if (t.spin < 480) HoldInvulnerable(t);
  Breathe(t, 0);
  if (t.mode == 99) {  // the segment before it is gone: it falls apart after a while
    t.wt += 1;
    if (t.wt >= kTailFallFrames) t.state = 3;
    return;
  }
  if (!p || p->state == 3) {
    SetMode(t, 99);
    return;
  }
  if (p->mode != 99) CopyMode(t, *p);
  if (t.mode == 5) Ripple(slot);
}

void DieTail(int slot) { EnemyDeath(slot, 16, 0, 0, 1, 1); }

void InitSpine(int slot, int parentSlot, int part) {
  GameObject& s = InitOnParent(slot, parentSlot);
  s.paramA = part - 2;
  s.offZ = std::abs(part - 2) + 2;
  s.z = Enemy(parentSlot).z + s.offZ;
}

// Five spines that grow out of the tip and fan out.
void StepSpine(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& s = Enemy(slot);
  const GameObject& p = *Holder(slot);
  s.wt += 1;
  s.z = p.z + s.offZ;
  s.spin += 1;
  if (s.spin < 480) HoldInvulnerable(s);
  s.ff3 = std::min(s.ff3 + 1, 64);
  s.paramC = std::min(s.paramC + 1, 256);
  s.angle = WrapAngle(p.angle + s.angleOffset);
  s.drawAngle = WrapAngle(s.angle + 256);
  if (s.wt > 180 && s.wt < 600) s.angleOffset += Sign(s.paramA * 96 - s.angleOffset);
  const Point joint = Along(p.x, p.y, s.ff3, WrapAngle(p.angle + 512));
  Place(s, Along(joint.x, joint.y, s.paramC, WrapAngle(s.angle + 512)));
  Breathe(s, 0);
}

// ---- 1117, head; 1118, feelers ------------------------------------------------------------

void InitHead(int slot, int parentSlot, int part) { InitOnParent(slot, parentSlot); }

// Ahead of the rear body; on each low pass it lets out a waving tentacle.
void StepHead(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& h = Enemy(slot);
  const GameObject& p = *Holder(slot);
  h.wt += 1;
  h.z = p.z + h.offZ;
  h.spin += 1;
  if (h.spin < 1200) HoldInvulnerable(h);
  h.ff3 = std::min(h.ff3 + 1, 256);
  h.paramC = std::min(h.paramC + 1, 368);
  h.angle = WrapAngle(p.angle + h.angleOffset);
  h.drawAngle = WrapAngle(h.angle + 256);
  const Point joint = Along(p.x, p.y, h.ff3, p.angle);
  Place(h, Along(joint.x, joint.y, h.paramC, h.angle));
  Breathe(h, 0);
  if (h.mode == 0) {
    if (p.mode == 4) {
      h.mode = 1;
      h.counterA = 0;
    }
    return;
  }
  h.counterA += 1;
  PlaceMuzzleAt(slot, 32, h.angle, -8);
  if (h.counterA == 560) MuzzleFlash(slot, 2);
  if (h.counterA == 620) {
    const int b = FireFromMuzzle(slot, 24, h.angle, kBulletWavingArm);
    if (b >= 0) bulletPool.slot[b].parent = slot;
  }
  if (p.mode == 5) {
    h.mode = 0;
    h.counterA = 0;
  }
}

// Two feelers behind the rear body that spread apart; they do not fire.
void StepFeeler(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& f = Enemy(slot);
  const GameObject& p = *Holder(slot);
  f.wt += 1;
  f.z = p.z + f.offZ;
  f.spin += 1;
  if (f.spin < 480) HoldInvulnerable(f);
  f.angle = WrapAngle(p.angle + f.angleOffset);
  f.drawAngle = WrapAngle(f.angle + 256);
  if (f.wt > 60 && f.wt < 300) f.angleOffset += Clamp(Side(f) * 160 - f.angleOffset, 2, -2);
  Place(f, PointFrom(p.x, p.y, 60, WrapAngle(f.angle + 512)));
  Breathe(f, 0);
}

// ---- 1119, beam guns; 1120, rear guns -----------------------------------------------------

// Slides out ahead of its wing; on each low pass a beam, then fans of three.
void StepBeamGun(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& g = Enemy(slot);
  const GameObject& w = *Holder(slot);
  g.z = w.z + g.offZ;
  g.spin += 2;
  if (g.spin < 480) HoldInvulnerable(g);
  g.paramC = std::min(g.paramC + 4, 688);
  g.angle = w.angle;
  g.drawAngle = WrapAngle(g.angle + 256);
  const Point joint = PointFrom(w.x, w.y, 26, WrapAngle(w.angle + Side(g) * 256));
  Place(g, Along(joint.x, joint.y, g.paramC, g.angle));
  Breathe(g, 0);
  if (g.mode == 0) {
    if (w.mode == 4) {
      g.mode = 1;
      g.counterA = 0;
    }
    return;
  }
  g.counterA += 1;
  PlaceMuzzleAt(slot, 38, g.angle, -8);
  g.histX[0] = g.targetX;  // the beam grows out of this point
  g.histY[0] = g.targetY;
  if (g.counterA == 180) MuzzleFlash(slot, 2);
  if (g.counterA > 240 && g.counterA < 660 && g.counterA % 4 == 0) {
    const int b = FireFromMuzzle(slot, 12, g.angle, kBulletBeam);
    if (b >= 0) bulletPool.slot[b].parent = slot;
    if (g.counterA % 16 == 0) PlayIfInView(slot, kSoundLaser);
  }
  if (g.counterA > 660 && g.counterA % 64 == 0) {
    PlayIfInView(slot, kSoundMachineGun);
    for (int o : {-96, 0, 96}) FireFromMuzzle(slot, 48, g.angle + o, kAimedShot);
  }
  if (w.mode == 5) {
    g.mode = 0;
    g.counterA = 0;
  }
}

// Slides out behind its wing; on each high pass it sprays lines of shots backward.
void StepRearGun(int slot) {
  if (FollowParentDown(slot)) return;
  GameObject& g = Enemy(slot);
  const GameObject& w = *Holder(slot);
  g.z = w.z + g.offZ;
  g.ff3 = std::min(g.ff3 + 4, 256);
  g.paramC = std::min(g.paramC + 4, 320);
  g.angle = w.angle;
  g.drawAngle = WrapAngle(g.angle + 256);
  const Point joint = Along(w.x, w.y, g.ff3, WrapAngle(w.angle + 512));
  Place(g, Along(joint.x, joint.y, g.paramC, WrapAngle(g.angle + 512)));
  Breathe(g, 0);
  if (g.mode == 0) {
    if (w.mode == 5) {
      g.mode = 1;
      g.counterA = -120;
    }
    return;
  }
  g.counterA += 1;
  PlaceMuzzleAt(slot, 32, WrapAngle(g.angle + 512), -8);
  if (g.counterA > 0) {
    if (g.counterA % 128 == 60) MuzzleFlash(slot, 1);
    if (g.counterA % 128 == 120) {
      PlayIfInView(slot, kSoundEnemyShot);
      for (int k = 0; k < 5; ++k) {
        for (int delay = 0; delay <= 16; delay += 4) {
          FireFromMuzzle(slot, 64, g.angle + 320 + 96 * k, kPlainShot, delay);
        }
      }
    }
  }
  if (w.mode == 4) {
    g.mode = 0;
    g.counterA = 0;
  }
}

const EnemyTypeEntry kDagockaiPartsTypes[] = {
    {kDagockaiWing, {SetActive, StepWing, DieWing, InitWing, 0}},
    {kDagockaiLeg, {SetActive, StepLeg, DieLeg, InitLeg, 0}},
    {kDagockaiFlier, {SetActive, StepFlier, DieSmall, InitFlier, 0}},
    {kDagockaiTail, {SetUpTail, StepTail, DieTail, InitTail, 0}},
    {kDagockaiSpine, {SetActive, StepSpine, DieSmall, InitSpine, 0}},
    {kDagockaiHead, {SetActive, StepHead, DieSmall, InitHead, 0}},
    {kDagockaiFeeler, {SetActive, StepFeeler, DieSmall, InitSidePart, 0}},
    {kDagockaiBeamGun, {SetActive, StepBeamGun, DieSmall, InitWingGun, 0}},
    {kDagockaiRearGun, {SetActive, StepRearGun, DieSmall, InitWingGun, 0}},
};

}  // namespace

extern const EnemyFamily kDagockaiPartsFamily = {"dagockai parts", kDagockaiPartsTypes,
                                                 int(std::size(kDagockaiPartsTypes))};
