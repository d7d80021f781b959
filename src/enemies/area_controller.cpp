#include "enemies/area_controller.h"

#include "enemies/framework.h"
#include "persist/config.h"
#include "platform/kit.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"

void EnterArea(int area) {
  checkpointArea = area;
  // The reached-areas table has 32 stages of 16 areas; a script never names others, but a
  // bad value must not write beside the configuration.
  if (stageId >= 0 && stageId < 32 && area >= 0 && area < 16) areaReached[stageId][area] = 1;
}

void LoadAreaSheet(const SheetLayout& sheet) { LoadLaidOutSheet(sheet); }

void ReleaseAreaSheet(const SheetLayout& sheet) { ReleaseSheet(sheet.slot); }

void LoadStageEffect(SoundEffect slot, const char* path) { LoadEffectSlot(slot, path); }

void ReleaseStageEffect(SoundEffect slot) {
  if (slot < 0 || slot >= kEffectSlots) return;
  if (effectHandles[slot] > 0) DeleteSoundHandle(effectHandles[slot]);
  effectHandles[slot] = -1;
}

int HandOver(int controllerSlot, int type, int part) {
  return SpawnPart(type, controllerSlot, part);
}
