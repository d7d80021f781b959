/*
 * Shared stage-1 script helpers. A counterB bit makes a sheet release happen once. SpawnBoss links
 * boss and controller through spawner and auxE, which lets WatchedBoss later confirm the slot
 * still holds that boss. Glide eases a position toward a target, and StepAreaScenery fades scenery
 * once its owner stops wanting it.
 */
#include "enemies/stage1/script_common.h"

#include <cstdlib>

#include "enemies/area_controller.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"

void ReleaseSheetOnce(GameObject& c, int bit, const SheetLayout& sheet) {
  if (c.counterB & (1 << bit)) return;
  ReleaseAreaSheet(sheet);
  c.counterB |= 1 << bit;
}

int SpawnBoss(int slot, int bit, int type, int part) {
  const int n = SpawnOnce(slot, bit, type, part);
  if (n < 0) return -1;
  Enemy(n).spawner = slot;
  Enemy(slot).auxE = n;
  return n;
}

const GameObject* WatchedBoss(int slot, int type) {
  const GameObject& c = Enemy(slot);
  if (!IsEnemySlot(c.auxE) || c.auxE == slot) return nullptr;
  const GameObject& b = Enemy(c.auxE);
  // A boss slot that was freed and reused fails here, because its type or spawner no longer
  // matches.
  if (b.state == 0 || b.type != type || b.spawner != slot) return nullptr;
  return &b;
}

void Glide(int& pos, int& vel, int target, int maxSpeed, int accel) {
  // The speed that still stops at the target: it shrinks with the distance left.
  int want = (target - pos) / 48;
  if (want > maxSpeed) want = maxSpeed;
  if (want < -maxSpeed) want = -maxSpeed;
  // For example, a target 960 ahead gives want 20, capped to maxSpeed 16; vel 10 with accel 4
  // becomes 14.
  if (vel < want) vel = vel + accel > want ? want : vel + accel;
  if (vel > want) vel = vel - accel < want ? want : vel - accel;
  pos += vel;
}

int StepAreaScenery(int slot) {
  GameObject& o = Enemy(slot);
  if (!OwnerWantsMore(o)) o.counterA &= ~2;  // a piece still fading in stops there
  if (StepScenery(slot)) return 1;
  if (OwnerWantsMore(o)) return 0;
  // At 3 per frame, an alpha of 255 reaches zero after 85 frames.
  o.alpha = o.alpha > 3 ? o.alpha - 3 : 0;
  if (o.alpha > 0) return 0;
  FreeSlot(slot);
  return 1;
}
