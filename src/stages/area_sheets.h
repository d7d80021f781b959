// The sheets the stage script loads while a stage runs — boss bodies and names, and the
// scenery textures of each area — as opposed to the sheets stage set-up loads (stage_data.h).
// Listed once for the generator (which must paint every one) and the tests (which load each
// one through the registry).
#pragma once

#include "stages/stage0_boss_sheets.h"
#include "stages/stage0_scenery_sheets.h"

struct AreaSheet {
  int stageId;
  const SheetLayout* layout;
};

inline constexpr AreaSheet kAreaSheets[] = {
    {0, &kMidBossSheet},     {0, &kMidBossNameSheet}, {0, &kLastBossSheet},
    {0, &kLastBossNameSheet}, {0, &kLiftSheet},        {0, &kShaftSheet},
    {0, &kMachinerySheet},   {0, &kGallerySheet},     {0, &kCoreChamberSheet},
    {0, &kHiveSheet},        {0, &kChamberSheet},     {0, &kDeckSheet},
    {0, &kBackdropDeepSheet}, {0, &kBackdropCoreSheet},
};
