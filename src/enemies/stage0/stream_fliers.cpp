// The stream emitter 160 and its formation fliers: 161 (a single flier) and 162 (an
// invisible leader pulling a train of three cars 163). The emitter sits above the field
// and lets out seventeen fliers, one every eight frames; all of them fly the same path from
// the same point, so they come down as a stream. A map byte picks the flier and the path,
// and the half of the field the emitter stands on mirrors the path.
#include <cmath>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kFliers = 17;
constexpr int kCars = 3;

// Turn per frame in angle units; a flier moves on to the next entry every 16 frames.
constexpr int kPathSteps = 32;
constexpr int kPathTable[4][kPathSteps] = {
    // 0: a straight line
    {0},
    // 1: weaving
    {0, 16, 0, 0, 0, -32, 0, 0, 0, 32, 0, 0, 0, -32, 0, 0,
     0, 32, 0, 0, 0, -32, 0, 0, 0, 32, 0, 0, 0, -32, 0, 0},
    // 2: a hook and back
    {0, 8, 8, 8, 8, -32, 0, -8, -8, 0, -8, -8, 0, 0, -32, 0,
     8, 8, 8, 8, 16, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // 3: a long curve
    {0, 4, 4, 4, 4, 6, 6, 4, 8, 8, 4, 4, 4, 4, 4, 4,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// A path number the table does not hold (a map byte above 63) flies straight rather than
// reading past the table.
int PathTurn(int pattern, int step) {
  if (pattern < 0 || pattern >= int(std::size(kPathTable))) return 0;
  return kPathTable[pattern][step & (kPathSteps - 1)];
}

// ---- emitter 160 --------------------------------------------------------------------------

void SetUpEmitter(int slot) {
  GameObject& m = Enemy(slot);
  ApplyEnemyConstants(slot);
  m.y = -128 * kPx;
  m.z = m.offZ = playZ;
  m.angle = 256;
  m.drawKind = 0;
  // The right half mirrors the left; the middle column counts as left.
  m.flip = (Sign(m.x) + 1) / 2;
  m.paramB = m.spawnParam % 2;  // 0: single fliers, 1: trains
  if (m.spawnParam == 255) m.spawnParam = 0;
  m.spawnParam /= 16;  // the path
  m.state = 2;
}

void StepEmitter(int slot) {
  GameObject& m = Enemy(slot);
  HoldInvulnerable(m);
  m.wt += 1;
  if (m.wt % 8 != 0) return;
  // Each flier is a group of its own, so one that leaves takes nobody else with it.
  TakeSerial(slot);
  SpawnPart(kStreamFlier + m.paramB, slot, (m.wt / 8) % 2);
  m.paramA += 1;
  if (m.paramA >= kFliers) m.state = 0;
}

// ---- fliers 161 and 162 -------------------------------------------------------------------

// Both fliers leave the emitter the same way: its point, heading, path and mirror side.
void TakeFromEmitter(int slot, int parentSlot) {
  GameObject& f = Enemy(slot);
  const GameObject& m = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  f.x = m.x;
  f.y = m.y;
  f.z = m.z;
  f.angle = m.angle;
  f.spawnParam = m.spawnParam;
  f.flip = m.flip;
  f.speed = 64;
  f.drawKind = 1;
}

void InitFlier(int slot, int parentSlot, int part) {
  TakeFromEmitter(slot, parentSlot);
  Enemy(slot).drops[2] = part;  // every second flier carries an item
}

void InitTrainLeader(int slot, int parentSlot, int part) {
  TakeFromEmitter(slot, parentSlot);
  Enemy(slot).drops[2] = part == 1 ? 1 : 0;
}

// One frame along the path: the turn of the current step, mirrored on the right half; after
// sixteen seconds every flier gives up its path and dives.
void FlyPath(GameObject& f) {
  FaceUpright(f);
  f.wt += 1;
  if (f.wt % 16 == 0) f.paramA = (f.paramA + 1) % kPathSteps;
  const int turn = (2 * f.flip - 1) * PathTurn(f.spawnParam, f.paramA);
  f.angleOffset = turn;
  f.angle = WrapAngle(f.angle + turn);
  if (f.wt >= 960) f.angle = 256;
  f.xv = CosAt(f.angle) * f.speed;
  f.yv = SinAt(f.angle) * f.speed;
  Move(f);
}

void StepFlier(int slot) {
  FlyPath(Enemy(slot));
  LeaveIfOutside(slot);
}

void DieFlier(int slot) { EnemyDeath(slot, 4, 0, 3, 1, 0); }

void SetUpTrainLeader(int slot) {
  for (int k = 0; k < kCars; ++k) SpawnPart(kTrainCar, slot, k);
  Enemy(slot).state = 2;
}

void StepTrainLeader(int slot) {
  FlyPath(Enemy(slot));
  if (IsOutsideField(slot)) FreeGroup(slot);
}

// ---- cars 163 -----------------------------------------------------------------------------

// A car keeps its place behind the leader: `angle` is its bearing against the leader's
// heading and paramB its distance, so the cars string out one behind the other.
void InitTrainCar(int slot, int parentSlot, int part) {
  GameObject& c = Enemy(slot);
  const GameObject& leader = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  c.x = leader.x;
  c.y = leader.y;
  c.z = leader.z;
  c.angle = 512;
  c.paramB = (part + 1) * 32 * 8;  // 32, 64 and 96 px, as a multiplier on the tables
  c.drawAngle = WrapAngle(leader.angle + 256);
  c.drawKind = 1;
}

void SetUpTrainCar(int slot) { Enemy(slot).state = 2; }

void StepTrainCar(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& c = Enemy(slot);
  const GameObject* leader = ParentOf(slot);
  if (leader) {
    const int bearing = WrapAngle(leader->angle + c.angle);
    const int tx = leader->x + c.paramB * CosAt(bearing);
    const int ty = leader->y + c.paramB * SinAt(bearing);
    // Toward the place by at most 12 px a frame: the pixel distance, its square capped at 144.
    const long long dx = (tx - c.x) / kPx;
    const long long dy = (ty - c.y) / kPx;
    const long long squared = dx * dx + dy * dy;
    const int step = int(std::sqrt(double(squared < 144 ? squared : 144)));
    const int a = AngleTo(tx, ty, c.x, c.y);
    c.x += CosAt(a) * step * 8;
    c.y += SinAt(a) * step * 8;
    c.z = leader->z;
    c.drawAngle = WrapAngle(leader->angle + 256);
  }
  if (IsOutsideField(slot)) FreeGroup(slot);
}

const EnemyTypeEntry kStreamFlierTypes[] = {
    {kStreamEmitter, {SetUpEmitter, StepEmitter, nullptr, nullptr, 0}},
    {kStreamFlier, {nullptr, StepFlier, DieFlier, InitFlier, kSpawnBornActive}},
    {kTrainLeader, {SetUpTrainLeader, StepTrainLeader, DieFlier, InitTrainLeader, 0}},
    {kTrainCar, {SetUpTrainCar, StepTrainCar, DieFlier, InitTrainCar, 0}},
};

}  // namespace

extern const EnemyFamily kStreamFliersFamily = {"stream fliers", kStreamFlierTypes,
                                                int(std::size(kStreamFlierTypes))};
