// The parts the last boss of stage 0 carries on its body (1041..1043, 1052, 1053): the mouth
// that spews blobs and, in the last phase, lets out its tongue; the two sockets that sprout
// tentacles once the heart is open; and the heart, the one part whose death kills the body.
// The wings with their gun chains are in last_boss_wings.cpp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/last_boss_common.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "enemies/shared/ids.h"

using last_boss::FillScaleRing;
using last_boss::HangFrom;
using last_boss::Owner;
using last_boss::RecordScale;
using last_boss::ScaleBefore;
using last_boss::Side;
using last_boss::StartOnParent;

namespace {

// A body part's spawn: the row's constants, the parent's place, the body as owner.
void InitBodyPart(int slot, int parentSlot, int part) {
  GameObject& e = Enemy(slot);
  StartOnParent(e, Enemy(parentSlot));
  // The parent's copy comes first, so the row's constants can replace the death sound; owner and
  // side are written after the row, so the row can never override them.
  ApplyEnemyConstants(slot);
  // InitTentacle inherits this slot through StartOnParent, so a socket's tentacle links still
  // point at the body. Tongue links come through here too, so each link's auxF is the link or
  // mouth it hangs on.
  e.auxF = parentSlot;
  // The low bit of the part number picks the side: an even part is left (Side -1), an odd part is
  // right (+1).
  e.flip = part & 1;
}

void SetActive(int slot) { Enemy(slot).state = 2; }

// Distance in whole px between two points.
int DistancePx(int x0, int y0, int x1, int y1) {
  // Each delta is cut to whole px before squaring, so 3 px and 4 px give exactly 5.
  const double dx = double((x1 - x0) / kPx), dy = double((y1 - y0) / kPx);
  return int(std::sqrt(dx * dx + dy * dy));
}

// ---- 1041, mouth ----------------------------------------------------------------------------

constexpr int kMouthClosed = 130;
constexpr int kMouthOpen = 154;
constexpr int kMouthFloorHp = 4900;

void InitMouth(int slot, int parentSlot, int part) {
  InitBodyPart(slot, parentSlot, part);
  GameObject& m = Enemy(slot);
  // The mouth takes flip 0 whatever part number it was spawned with.
  m.flip = 0;
  // paramA is the current reach and offY the target. Both start closed, so the mouth begins at
  // rest.
  m.paramA = m.offY = kMouthClosed;
  HangFrom(m, Enemy(parentSlot), m.paramA, m.angle);
}

// One 512-frame round: it opens, retches, spews two blobs every other frame, and closes.
void Spew(int slot) {
  GameObject& m = Enemy(slot);
  // counterA is raised before it is read, so a round sees 1..511 and then 0. On frames 122..218 it
  // spawns two blobs every other frame: 49 frames, 98 blobs per round. The retch sounds come at
  // 96, 104 and 112.
  m.counterA = (m.counterA + 1) % 512;
  // The blobs start from targetX/Y/Z, read only after this call each frame.
  PlaceMuzzleAt(slot, 32, m.angle + 512, -8);
  const int c = m.counterA;
  if (c == 60) m.offY = kMouthOpen;
  if (c > 90 && c < 120 && c % 8 == 0) PlaySoundOnce(effectHandles[kSoundRetch]);
  if (c > 120 && c < 220 && c % 2 == 0) {
    // A one-in-16 chance per spawning frame, so the sound stays sparse.
    if (NextRandom() % 16 == 0) PlaySoundOnce(effectHandles[kSoundSpew]);
    SpawnEnemy(64, 256, m.targetX, m.targetY, m.targetZ, kSpewBlob, 32);
    SpawnEnemy(64, 256, m.targetX, m.targetY, m.targetZ, kSpewBlob, 32);
  }
  if (c == 220) m.offY = kMouthClosed;
}

void StepMouth(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& m = Enemy(slot);
  const GameObject* body = ParentOf(slot);
  if (!body) return;
  // Reach moves one px per frame toward offY, so opening from 130 to 154 takes 24 frames.
  m.paramA += Sign(m.offY - m.paramA);
  m.angle = body->angle;
  m.drawAngle = WrapAngle(m.angle - 256);
  HangFrom(m, *body, m.paramA, body->angle);
  // At reach 142, (142-130)/6 = 2. Fully open, 24/6 = 4 is clamped to the last frame, 3.
  m.frame = Clamp((m.paramA - kMouthClosed) / 6, 3, 0);
  switch (m.mode) {
    case 0:
      HoldInvulnerable(m);
      if (body->mode >= 2) SetMode(m, 1);
      break;
    case 1:
      m.wt += 1;
      // Only the first 840 ticks of wt in mode 1 are shielded; after that the mouth can be worn
      // down to the floor.
      if (m.wt <= 840) HoldInvulnerable(m);
      // Worn down to here it holds: the body reads it and turns to its last phase.
      if (m.hp < kMouthFloorHp) m.hp = kMouthFloorHp;
      Spew(slot);
      // Body mode 5 stops the spewing and sends the reach back to closed before the tongue comes
      // out.
      if (body->mode == 5) {
        SetMode(m, 2);
        m.hitClass = 1;
        m.offY = kMouthClosed;
      }
      break;
    case 2:
      // The first tongue link is spawned as part 0 on the step where NextModeAfter reports the
      // switch to mode 3.
      if (NextModeAfter(m, 300, 3)) SpawnPart(kLastBossTongue, slot, 0);
      break;
    default:  // 3: the tongue is out
      m.wt += 1;
      break;
  }
}

void DieMouth(int slot) {
  GameObject& m = Enemy(slot);
  m.counterC += 1;
  // The mouth simply vanishes on its second death step, with no explosion.
  if (m.counterC >= 2) m.state = 0;
}

// ---- 1053, tongue ---------------------------------------------------------------------------

constexpr int kTongueLinks = 12;
constexpr int kTongueTipSequence = 113;

void InitTongue(int slot, int parentSlot, int part) {
  InitBodyPart(slot, parentSlot, part);
  GameObject& t = Enemy(slot);
  const GameObject& p = Enemy(parentSlot);
  t.flip = 0;
  t.drawAngle = 0;
  // optionIndex is the link's depth: 1 on the mouth, one more for each link after it. The 12th
  // link is made the tip.
  t.optionIndex = p.type == kLastBossTongue ? p.optionIndex + 1 : 1;
  if (t.optionIndex == 1) t.offZ = -12;
  t.z = p.z + t.offZ;
  t.scale = 65536;
  // Filling the ring means a child that reads its parent's past thickness gets full scale from its
  // first frame.
  FillScaleRing(t);
  if (t.optionIndex >= kTongueLinks) {
    t.ff3 = 1;
    t.sequence = kTongueTipSequence;
  }
}

void SetUpTongue(int slot) {
  GameObject& t = Enemy(slot);
  // A link that finds no slot for the next one is the tip.
  if (!t.ff3 && SpawnPart(kLastBossTongue, slot, 0) < 0) {
    t.ff3 = 1;
    t.sequence = kTongueTipSequence;
  }
  t.state = 2;
}

void StepTongue(int slot) {
  GameObject& t = Enemy(slot);
  if (t.mode == 99) {  // the link it hangs on is dying
    if (NextModeAfter(t, 16, 99)) t.state = 3;
    return;
  }
  const GameObject* p = ParentOf(slot);
  // A missing or dying parent starts this link's own 16-frame wait, so the tongue dies from the
  // mouth outward, link by link.
  if (!p || p->state == 3) {
    SetMode(t, 99);
    return;
  }
  if (!t.ff3) {
    const int next = PartState(slot, 0);
    // Losing the link below turns this one into the tip, which then steers on its own.
    if (next < 0 || next == 3) {  // the link below it is gone: it is the free tip now
      t.ff3 = 1;
      t.sequence = kTongueTipSequence;
    }
  }
  t.wt += 1;
  t.drawAngle = 0;
  t.z = p->z + t.offZ;
  if (t.optionIndex == 1) {
    // The phase index advances 16 per frame, so the first link's thickness pulses once every 64
    // frames.
    t.scale = 65535 + 100 * CosAt((16 * (t.wt % 1024)) % 1024);
  } else {
    // histIndex is the next slot to be written, so +20 mod 32 reads the parent's scale of 12
    // frames ago; this is ScaleBefore(*p, 12).
    t.scale = p->histX[(p->histIndex + 20) % 32];
  }
  RecordScale(t);
  const int anchorX = p->x;
  // The first link anchors 32 px off the mouth in y; the others anchor on their parent.
  const int anchorY = p->y - (t.optionIndex == 1 ? Px(32) : 0);
  if (t.ff3) {
    const GameObject& ship = Ship();
    // The tip's x target swaps between the ship's x minus 256 px and plus 256 px every 60 frames.
    // Its y target swaps between 0 and 420 px every 90 frames.
    SteerX(6144, slot, ship.x - Px(256) + Px(512) * ((t.wt / 60) % 2), enemyPool, 256);
    SteerY(6144, slot, Px(420) * ((t.wt / 90) % 2), enemyPool, 256);
    Move(t);
    // A leash: a tip farther than 32 px from its parent is pulled back onto the line to it, at
    // exactly 32 px.
    if (DistancePx(p->x, p->y, t.x, t.y) > 32) {
      const Point q = PointFrom(p->x, p->y, 32, AngleTo(t.x, t.y, p->x, p->y));
      t.x = q.x;
      t.y = q.y;
    }
  } else {
    const int c = LivePart(slot, 0);
    if (c >= 0) {
      const GameObject& child = Enemy(c);
      // A middle link sits halfway toward its child, at most 32 px out. A child 50 px away puts
      // the link at 25 px.
      const int d = std::min(DistancePx(anchorX, anchorY, child.x, child.y) / 2, 32);
      const Point q = PointFrom(anchorX, anchorY, d, AngleTo(child.x, child.y, anchorX, anchorY));
      t.x = q.x;
      t.y = q.y;
    }
  }
  // With t.y 16 px less than anchorY, frame is 16/8 + 4 = 6. The frame is clamped to 0..7.
  t.frame = Clamp((anchorY - t.y) / Px(8) + 4, 7, 0);
}

void DieLink(int slot) { EnemyDeath(slot, 10, 0, 2, 1, 1); }

// ---- 1042, tentacle sockets -----------------------------------------------------------------

void InitSocket(int slot, int parentSlot, int part) {
  InitBodyPart(slot, parentSlot, part);
  GameObject& s = Enemy(slot);
  // The side mirrors the socket: left hangs at angle+241, right at angle-241, both 55 px out.
  HangFrom(s, Enemy(parentSlot), 55, WrapAngle(s.angle - Side(s) * 241));
}

// The socket opens: it hides, a tentacle grows out of it in a puff of smoke.
void Sprout(int slot) {
  GameObject& s = Enemy(slot);
  // The socket hides itself and resets optionIndex, then spawns the tentacle as part 0.
  s.alpha = 0;
  s.optionIndex = 0;
  SpawnPart(kSocketTentacleLink, slot, 0);
  PlaySoundOnce(effectHandles[kSoundStretch]);
  for (int depth : {100, 108, 116, 124}) {
    const int r = NextRandom();
    const int r2 = NextRandom();
    SpawnParticle(32 + r % 32, r2 % 1024, s.x, s.y, s.z - depth, 0, 0, 0);
  }
}

void StepSocket(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& s = Enemy(slot);
  const GameObject* body = ParentOf(slot);
  if (!body) return;
  const int side = Side(s);
  HoldInvulnerable(s);
  HangFrom(s, *body, 55, WrapAngle(body->angle - side * 241));
  // Before sprouting, the socket follows the body's heading; from mode 3 on, its sway sets the
  // angle.
  if (s.mode < 3) {
    s.angle = body->angle;
    s.drawAngle = WrapAngle(s.angle - 256);
  }
  switch (s.mode) {
    case 0:
      if (body->mode != 0) SetMode(s, 1);
      break;
    case 1:
      if (body->mode == 5) SetMode(s, 2);
      break;
    case 2:
      // The socket sprouts 480 frames after the body reaches mode 5.
      if (NextModeAfter(s, 480, 3)) Sprout(slot);
      break;
    default:  // 3: the root sways
      s.wt += 1;
      // While wt is below 240, a stretch sound plays every 20 ticks: 11 sounds, at 20 through 220.
      if (s.wt < 240 && s.wt % 20 == 0) PlaySoundOnce(effectHandles[kSoundStretch]);
      s.paramA = WrapAngle(s.paramA + 16);
      s.auxE = side * SinAt(s.paramA);
      // For side -1 this is WrapAngle(auxE/3 + 512); for +1 it is WrapAngle(auxE/3). The sway
      // swings about a fixed angle, not the body's heading.
      s.angle = WrapAngle(s.auxE / 3 - side * 256 + 256);
      s.drawAngle = WrapAngle(s.angle - 256);
      break;
  }
}

// ---- 1052, socket tentacle links ------------------------------------------------------------

constexpr int kTentacleLinks = 10;

void InitTentacle(int slot, int parentSlot, int part) {
  GameObject& l = Enemy(slot);
  const GameObject& p = Enemy(parentSlot);
  StartOnParent(l, p);
  ApplyEnemyConstants(slot);
  l.optionIndex = p.type == kSocketTentacleLink ? p.optionIndex + 1 : 1;
  l.paramA = 0;
  l.paramB = 32;
  // The 10th link is the tip and the only one that fires.
  l.ff3 = l.optionIndex >= kTentacleLinks;
  l.scale = 65535;
  FillScaleRing(l);
}

void SetUpTentacle(int slot) {
  GameObject& l = Enemy(slot);
  if (!l.ff3 && SpawnPart(kSocketTentacleLink, slot, 0) < 0) l.ff3 = 1;
  l.state = 2;
}

// The bend runs down the tentacle: each link leans after the link it hangs on.
void Wave(GameObject& l, int limit) {
  // auxE gathers the parent's bend direction, ±1 per frame, up to ±limit. angleOffset gathers auxE
  // up to ±paramB, so the bend reaches each link a little later.
  l.auxE = Clamp(l.auxE + l.auxD, limit, -limit);
  l.angleOffset = Clamp(l.angleOffset + l.auxE, l.paramB, -l.paramB);
}

void FireTentacleTip(int slot) {
  GameObject& l = Enemy(slot);
  const GameObject* body = Owner(l, kLastBoss);
  // A tip fires only while the body lives and sits within 8 px of the play plane. Otherwise its
  // 200-frame count restarts from 0.
  if (!body || std::abs(body->z - playZ) >= Px(8)) {
    l.counterA = 0;
    return;
  }
  l.counterA = (l.counterA + 1) % 200;
  PlaceMuzzleAt(slot, 28, l.angle, -100);
  if (l.counterA == 30) MuzzleFlash(slot, 1);
  if (l.counterA == 90) {
    PlayIfInView(slot, kSoundEnemyShot);
    // Five shots, spaced 8 apart from -16 to +16 about the tip's angle.
    for (int o = -16; o <= 16; o += 8) FireFromMuzzle(slot, 48, l.angle + o, 3);
  }
}

void StepTentacle(int slot) {
  GameObject& l = Enemy(slot);
  if (l.mode == 99) {
    if (NextModeAfter(l, 16, 99)) l.state = 3;
    return;
  }
  const GameObject* p = ParentOf(slot);
  if (!p || p->state == 3) {
    SetMode(l, 99);
    return;
  }
  if (!l.ff3) {
    const int next = PartState(slot, 0);
    if (next < 0 || next == 3) {
      // Unlike the tongue, a tentacle cut below a link does not make a new tip. The link counts
      // such frames and dies at 11.
      l.paramD += 1;
      if (l.paramD >= 11) {
        l.state = 3;
        return;
      }
    }
  }
  OrbitAround(enemyPool, slot, Side(l), p->angle, 0, l.paramA, 0, l.paramA, -256);
  l.z = p->z + l.offZ;
  // For the first link the parent is the socket, so the socket's sway sets the direction of the
  // wave.
  l.auxD = Sign(p->auxE);
  if (l.optionIndex == 1) {
    l.paramE = WrapAngle(l.paramE + 16);
    l.scale = 65535 + CosAt(l.paramE) * 128;
  } else if (l.ff3) {
    l.scale = 65535;
  } else {
    // Inner links copy their parent's thickness from 20 frames earlier, so the root's pulse runs
    // down the tentacle.
    l.scale = ScaleBefore(*p, 20);
  }
  RecordScale(l);
  switch (l.mode) {
    case 0:  // growing out, not to be hurt
      HoldInvulnerable(l);
      if (l.wt % 2 == 0) l.paramA = std::min(l.paramA + 1, 112);
      Wave(l, 5);
      NextModeAfter(l, 60, 1);
      break;
    case 1:
      l.wt += 1;
      Wave(l, 5);
      // paramB enters mode 1 at 32 and is clamped up to 40 at once, then stays there.
      if (l.wt % 4 == 0) l.paramA = Clamp(l.paramA + 1, 112, 8);
      l.paramB = Clamp(l.paramB - 1, 256, 40);
      if (l.wt > 240) SetMode(l, 2);
      break;
    default: {  // 2: it curls toward the ship, the tip fires
      l.wt += 1;
      // The bend limit grows with depth: 20 for link 1, 128 for link 10. A link arriving from mode
      // 1 with paramB 40 drops to its limit at once.
      l.paramB = Clamp(l.paramB + 1, 12 * l.optionIndex + 8, 1);
      // For 30 of every 90 ticks the reach shrinks 2 per frame; for the other 60 it grows 1 per
      // frame, so a cycle nets zero.
      const int d = (l.wt / 30) % 3 == 0 ? -2 : 1;
      l.paramA = Clamp(l.paramA + d, 112, 8);
      const int toShip = AngleTo(Ship().x, Ship().y, l.x, l.y);
      l.angleOffset =
          Clamp(l.angleOffset + Sign(AngleDelta(toShip, l.angle)), l.paramB, -l.paramB);
      if (l.ff3) FireTentacleTip(slot);
      if (l.wt > 360) SetMode(l, 1);
      break;
    }
  }
}

// ---- 1043, heart ----------------------------------------------------------------------------

void StepHeart(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& h = Enemy(slot);
  const GameObject* body = ParentOf(slot);
  if (!body) return;
  h.angle = body->angle;
  h.drawAngle = WrapAngle(h.angle - 256);
  // The heart hangs 18 px from the body, behind its heading.
  HangFrom(h, *body, 18, body->angle + 512);
  h.counterB += 1;
  h.frame = (h.counterB / 8) % 4;  // it beats
  if (h.mode == 0) {  // closed inside the body
    HoldInvulnerable(h);
    h.hitClass = 1;
    if (body->mode == 5) {
      SetMode(h, 1);
      // hitClass 1 while the heart is closed, 8 once the body's mode 5 opens it; mode 1 no longer
      // holds it invulnerable.
      h.hitClass = 8;
    }
    return;
  }
  h.wt += 1;
  PlaceMuzzleAt(slot, 64, 768, 0);
  h.counterA = (h.counterA + 1) % 1024;
  // A 180-tick grace after opening before the first flash.
  if (h.wt <= 180) return;
  if (h.counterA % 256 == 60) MuzzleFlash(slot, 1);
  if (h.counterA % 256 == 120) {
    PlaySoundOnce(effectHandles[kSoundEnemyShot]);
    // Sixteen shots 64 apart cover the full 1024-unit circle, once every 256 frames.
    for (int k = 0; k < 16; ++k) FireFromMuzzle(slot, 48, 64 * k, kBulletTumbler);
  }
}

void DieHeart(int slot) { EnemyDeath(slot, 2, 0, 2, 1, 1); }

void DieSocket(int slot) { EnemyDeath(slot, 10, 0, 2, 1, 1); }

// Only the tongue and tentacle set-ups spawn further links; the other parts just go active. The
// heart needs nothing beyond InitBodyPart.
const EnemyTypeEntry kLastBossPartsTypes[] = {
    {kLastBossMouth, {SetActive, StepMouth, DieMouth, InitMouth, 0}},
    {kLastBossSocket, {SetActive, StepSocket, DieSocket, InitSocket, 0}},
    {kLastBossHeart, {SetActive, StepHeart, DieHeart, InitBodyPart, 0}},
    {kSocketTentacleLink, {SetUpTentacle, StepTentacle, DieLink, InitTentacle, 0}},
    {kLastBossTongue, {SetUpTongue, StepTongue, DieLink, InitTongue, 0}},
};

}  // namespace

extern const EnemyFamily kLastBossPartsFamily = {"last boss parts", kLastBossPartsTypes,
                                                 int(std::size(kLastBossPartsTypes))};
