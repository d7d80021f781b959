// What every area controller does besides its own script: it marks its area as reached (the
// continue restarts there, the stage select offers it), loads the sheets and sounds of its
// area and releases them when the area is over, and hands over to the next controller.
#pragma once

#include "shell/sound_effects.h"
#include "stages/sheet_layout.h"

// First frame of an area: checkpointArea = area and areaReached[stageId][area] = 1.
void EnterArea(int area);

// Loads a laid-out sheet into its registry slot and cuts its runs (LoadLaidOutSheet).
void LoadAreaSheet(const SheetLayout& sheet);
// Releases the sheet's registry slot.
void ReleaseAreaSheet(const SheetLayout& sheet);

// A stage's own effect into its slot of the effect table, at the current effect volume.
void LoadStageEffect(SoundEffect slot, const char* path);
// Deletes a stage effect again; plays of the slot do nothing afterwards.
void ReleaseStageEffect(SoundEffect slot);

// The next object of the script: SpawnPart of `type` from the controller as part `part`
// (the next area's controller, a prop, a walker, a boss). The new slot or -1.
int HandOver(int controllerSlot, int type, int part);
