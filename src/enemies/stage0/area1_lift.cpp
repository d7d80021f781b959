// Stage 0, area 1: the opening lift. The ship stands on the deck of a lift cage deep in the
// shaft; the cage rises to the ship's plane, hits the top with a clang that shakes the
// screen and throws off fragments and steam, holds, and then drops away below, leaving the
// ship free in the shaft. The deck (2001) owns the lift's sheet and its three sounds; its
// `mode` 3 tells the area controller 2000 that the lift is gone.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/script_common.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/layers_3d.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

constexpr int kDeckStartDepth = 2400 * kPx;  // below the ship's plane, deep in the shaft
// The deck stops just behind the ship's plane, so the ship stands on it rather than under it.
constexpr int kDeckStopOffset = 8 * kPx;
constexpr int kRiseAccel = 128;
constexpr int kRiseMax = 16 * kPx;
constexpr int kDropAccel = 128;
constexpr int kDropMax = 128 * kPx;
constexpr int kDropEndY = 6144 * kPx;

constexpr int kGirders = 8;
constexpr int kFirstShardPart = 11;
constexpr int kFirstSteamPart = 19;

GameObject* Deck(int slot) {
  GameObject* p = ParentOf(slot);
  return p && p->state != 0 && p->type == kLiftDeck ? p : nullptr;
}

// A rider of the deck goes with it: freed once the deck has reported its end or is gone.
int RiderGone(int slot) {
  GameObject* deck = Deck(slot);
  if (deck && deck->mode < 3) return 0;
  FreeSlot(slot);
  return 1;
}

void FollowDeck(int slot, int depthOffset) {
  GameObject& o = Enemy(slot);
  const GameObject& deck = *Deck(slot);
  o.x = deck.x + o.offX;
  o.y = deck.y + o.offY;
  o.z = deck.z + depthOffset;
}

// ---- 2001, the deck --------------------------------------------------------------------

void InitDeck(int slot, int, int) {
  GameObject& d = Enemy(slot);
  d.x = 0;
  d.y = 240 * kPx;
  d.z = playZ + kDeckStartDepth;
}

void SetUpDeck(int slot) {
  GameObject& d = Enemy(slot);
  LoadAreaSheet(kLiftSheet);
  LoadStageEffect(kSoundLift, "sound\\wav_エレベータ.wav");
  LoadStageEffect(kSoundDoor, "sound\\wav_ドア開く.wav");
  LoadStageEffect(kSoundMetalHit, "sound\\wav_金属衝突.wav");
  d.sequence = kSeqLiftDeck;
  d.drawKind = 1;
  d.hitClass = 1;
  d.scale = 0x10000;
  d.bright = 48;  // deep in the shaft it would be black; it brightens as it comes up
  d.mode = 0;
  d.wt = 0;
  for (int k = 0; k < kGirders; ++k) SpawnPart(kLiftGirder, slot, k);
  SpawnPart(kLiftHousing, slot, 8);
  SpawnPart(kLiftWinch, slot, 9);
  SpawnPart(kLiftWinch, slot, 10);
  d.state = 2;
}

void Impact(int slot) {
  GameObject& d = Enemy(slot);
  d.z = playZ + kDeckStopOffset;
  d.zv = 0;
  PlayEffect(kSoundMetalHit);
  weaponMode = 1;
  shakeTimer = 30;
  shakeX = 512 + NextRandom() % 256;
  shakeY = 512 + NextRandom() % 256;
  for (int k = 0; k < 8; ++k) SpawnPart(kLiftShard, slot, kFirstShardPart + k);
  for (int k = 0; k < 8; ++k) SpawnPart(kLiftSteam, slot, kFirstSteamPart + k);
  SetMode(d, 2);
}

// Everything cut from the lift's sheet goes with it, so no picture outlives its image.
void ReleaseLift(int slot) {
  for (int i = 0; i < enemyPool.capacity; ++i) {
    GameObject& o = enemyPool.slot[i];
    if (i != slot && o.state != 0 && o.sequence >= kSeqLiftDeck && o.sequence <= kSeqLiftGear)
      FreeSlot(i);
  }
  ReleaseAreaSheet(kLiftSheet);
  ReleaseStageEffect(kSoundLift);
  ReleaseStageEffect(kSoundDoor);
  ReleaseStageEffect(kSoundMetalHit);
}

void StepDeck(int slot) {
  GameObject& d = Enemy(slot);
  switch (d.mode) {
    case 0: {  // waiting in the depth until the controller starts the lift
      GameObject* c = ParentOf(slot);
      if (!c || c->state == 0 || c->mode >= 1) SetMode(d, 1);
      break;
    }
    case 1:  // rising
      d.wt += 1;
      d.zv = d.zv - kRiseAccel < -kRiseMax ? -kRiseMax : d.zv - kRiseAccel;
      d.z += d.zv;
      if (d.wt % 30 == 0) PlayEffect(kSoundLift);
      if (d.z <= playZ + kDeckStopOffset) Impact(slot);
      break;
    case 2:  // holding at the top, then dropping away below
      d.wt += 1;
      if (d.wt > 60) {
        d.yv = d.yv + kDropAccel > kDropMax ? kDropMax : d.yv + kDropAccel;
        d.y += d.yv;
      }
      if (d.y > kDropEndY) {
        ReleaseLift(slot);
        SetMode(d, 3);
      }
      break;
    default:  // 3: reported; gone on the next frame
      FreeSlot(slot);
      break;
  }
}

// ---- 2002, the cage's girders ----------------------------------------------------------
// Eight girders stand on the deck's rim, four a side, reaching 320 px up toward the eye; as
// the deck comes up they sweep out past the edges of the field.

constexpr int kGirderReach = 160;  // half the girder's length into the depth, px

void InitGirder(int slot, int, int part) {
  GameObject& g = Enemy(slot);
  g.offX = (part < 4 ? -236 : 236) * kPx;
  g.offY = ((part % 4) * 160 - 240) * kPx;
  g.sequence = kSeqLiftGirder;
  g.drawKind = 2;
  g.hitW = 64;            // 128 px along the shaft
  g.hitH = kGirderReach;  // 320 px into the depth
  g.bright = 32;
  g.state = 2;
  if (Deck(slot)) FollowDeck(slot, -kGirderReach * kPx);
}

void StepGirder(int slot) {
  if (RiderGone(slot)) return;
  GameObject& g = Enemy(slot);
  FollowDeck(slot, -kGirderReach * kPx);
  // At the impact the two front girders lose a gear each.
  if (Deck(slot)->mode == 2 && g.mode == 0) {
    g.mode = 1;
    if (g.auxG == 0 || g.auxG == 4) SpawnPart(kLiftTumbler, slot, 0);
  }
}

// ---- 2003, a piece turning in 3D ---------------------------------------------------------

void InitTumbler(int slot, int parentSlot, int part) {
  GameObject& t = Enemy(slot);
  const GameObject& from = Enemy(parentSlot);
  const bool gear = from.type == kLiftGirder;
  t.x = from.x;
  t.y = from.y;
  t.z = from.type == kLiftGirder ? from.z + kGirderReach * kPx : from.z;
  t.sequence = gear ? kSeqLiftGear : kSeqLiftDoor;
  t.drawKind = 9;
  t.hitClass = 1;
  t.histX[0] = (gear ? 56 : 40) * kPx;  // half its size
  const int a = NextRandom() % 1024;
  const int speed = 3 + NextRandom() % 4;
  t.xv = cosTable[a] * speed * 8;
  t.yv = sinTable[a] * speed * 8 - 2 * kPx;
  t.zv = 1 * kPx;  // falling back into the shaft
  t.rad3 = 0.02 + (NextRandom() % 8) * 0.01;
  t.rad4 = 0.03 + (NextRandom() % 8) * 0.01;
  t.state = 2;
  (void)part;
}

void StepTumbler(int slot) {
  GameObject& t = Enemy(slot);
  t.wt += 1;
  t.rad0 += t.rad3;
  t.rad1 += t.rad4;
  t.rad2 += 0.015;
  t.zv += 48;
  t.yv += 64;
  Move3D(t);
  static const int kX[4] = {-1, 1, -1, 1};
  static const int kY[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    Point3D p{kX[i] * t.histX[0], kY[i] * t.histX[0], 0, t.x, t.y, 0, t.rad0, t.rad1, t.rad2};
    Rotate3D(p);
    t.histX[28 + i] = p.x;
    t.histY[28 + i] = p.y;
  }
  t.alpha = t.wt > 120 ? (t.wt > 180 ? 0 : 255 - (t.wt - 120) * 4) : 255;
  if (t.wt > 180 || PassedBelowField(t.y + t.histX[0], t.z, 64)) FreeSlot(slot);
}

// ---- 2004, machinery heard while the lift runs --------------------------------------------

void InitNoises(int slot, int, int part) {
  GameObject& n = Enemy(slot);
  n.sequence = 0;
  n.drawKind = 0;
  n.hitClass = 1;
  n.counterA = 40 + part * 37;  // the two are heard apart
  n.state = 2;
}

void StepNoises(int slot) {
  GameObject& n = Enemy(slot);
  GameObject* c = ParentOf(slot);
  if (!c || c->state == 0 || c->mode >= 2) {
    FreeSlot(slot);
    return;
  }
  n.counterA -= 1;
  if (n.counterA > 0) return;
  n.counterA = 40 + NextRandom() % 120;
  // One hums with the winch, the other hisses like the cage's hydraulics.
  PlayEffect(n.auxG == 1 ? kSoundLift : kSoundDoor);
}

// ---- 2005, the winch housing; 2011, the winches -----------------------------------------

void InitHousing(int slot, int, int) {
  GameObject& h = Enemy(slot);
  h.offX = 0;
  h.offY = 176 * kPx;
  h.sequence = kSeqLiftHousing;
  h.drawKind = 1;
  h.hitClass = 1;
  h.bright = 48;
  h.state = 2;
  if (Deck(slot)) FollowDeck(slot, -4 * kPx);
}

void StepHousing(int slot) {
  if (RiderGone(slot)) return;
  GameObject& h = Enemy(slot);
  FollowDeck(slot, -4 * kPx);
  // At the top the housing's hatch unlocks: the ship is let go.
  if (Deck(slot)->mode == 2 && h.mode == 0) {
    h.mode = 1;
    PlayEffect(kSoundDoor);
  }
}

void InitWinch(int slot, int, int part) {
  GameObject& w = Enemy(slot);
  w.offX = (part == 9 ? -176 : 176) * kPx;
  w.offY = -120 * kPx;
  w.flip = part == 10;
  w.sequence = kSeqLiftMachine;
  w.drawKind = 1;
  w.hitClass = 1;
  w.hitW = 96;
  w.hitH = 132;
  w.bright = 48;
  w.state = 2;
  if (Deck(slot)) FollowDeck(slot, -6 * kPx);
}

void StepWinch(int slot) {
  if (RiderGone(slot)) return;
  GameObject& w = Enemy(slot);
  const GameObject& deck = *Deck(slot);
  FollowDeck(slot, -6 * kPx);
  // The winches judder while they haul; the left one clanks when the clamps let go.
  if (deck.mode == 1) w.x += ((deck.wt / 2) % 2) * kPx;
  if (deck.mode == 2 && deck.wt == 61 && w.auxG == 9) PlayEffect(kSoundMetalHit);
}

// ---- 2006, fragments; 2029, steam -------------------------------------------------------

void InitShard(int slot, int parentSlot, int part) {
  GameObject& s = Enemy(slot);
  const GameObject& deck = Enemy(parentSlot);
  const int a = WrapAngle((part - kFirstShardPart) * 128 + NextRandom() % 64);
  s.x = deck.x + cosTable[a] * 230 * 8;
  s.y = deck.y + sinTable[a] * 230 * 8;
  s.z = deck.z - 16 * kPx;
  const int speed = 4 + NextRandom() % 5;
  s.xv = cosTable[a] * speed * 8;
  s.yv = sinTable[a] * speed * 8;
  s.zv = -(2 + NextRandom() % 4) * kPx;  // thrown up toward the eye first
  s.sequence = kSeqLiftShard;
  s.frame = NextRandom() % 4;
  s.drawKind = 1;
  s.hitClass = 1;
  s.auxD = 4 + NextRandom() % 4;
  s.state = 2;
  SpawnPart(kLiftTumbler, slot, 0);
}

void StepShard(int slot) {
  GameObject& s = Enemy(slot);
  s.wt += 1;
  s.zv += 96;  // then falling back
  s.yv += 32;
  Move3D(s);
  s.frame = (s.wt / s.auxD) % 4;
  s.drawAngle = WrapAngle(s.drawAngle + 24);
  if (s.wt > 150 || s.z < 1100 * kPx || IsOutsideField(slot)) FreeSlot(slot);
}

void InitSteam(int slot, int parentSlot, int part) {
  GameObject& s = Enemy(slot);
  const GameObject& deck = Enemy(parentSlot);
  const int a = WrapAngle((part - kFirstSteamPart) * 128 + 64);
  s.x = deck.x + cosTable[a] * 250 * 8;
  s.y = deck.y + sinTable[a] * 250 * 8;
  s.z = deck.z - 24 * kPx;
  s.angle = a;
  s.sequence = 0;
  s.drawKind = 0;
  s.hitClass = 1;
  s.state = 2;
}

void StepSteam(int slot) {
  GameObject& s = Enemy(slot);
  s.wt += 1;
  if (s.wt % 3 == 0)
    SpawnParticle(16 + NextRandom() % 32, WrapAngle(s.angle - 48 + NextRandom() % 96), s.x,
                  s.y, s.z, 0, 0, 19);
  if (s.wt > 45) FreeSlot(slot);
}

const EnemyTypeEntry kLiftTypes[] = {
    {kLiftDeck, {SetUpDeck, StepDeck, nullptr, InitDeck, 0}},
    {kLiftGirder, {nullptr, StepGirder, nullptr, InitGirder, kSpawnBornActive}},
    {kLiftTumbler, {nullptr, StepTumbler, nullptr, InitTumbler, kSpawnBornActive}},
    {kLiftNoises, {nullptr, StepNoises, nullptr, InitNoises, kSpawnBornActive}},
    {kLiftHousing, {nullptr, StepHousing, nullptr, InitHousing, kSpawnBornActive}},
    {kLiftShard, {nullptr, StepShard, nullptr, InitShard, kSpawnBornActive}},
    {kLiftWinch, {nullptr, StepWinch, nullptr, InitWinch, kSpawnBornActive}},
    {kLiftSteam, {nullptr, StepSteam, nullptr, InitSteam, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage0LiftFamily = {"stage 0 opening lift", kLiftTypes,
                                              int(std::size(kLiftTypes))};
