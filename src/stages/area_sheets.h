// The sheets the stage script loads while a stage runs — boss bodies and names, and the
// scenery textures of each area — as opposed to the sheets stage set-up loads (stage_data.h).
// Listed once for the generator (which must paint every one) and the tests (which load each
// one through the registry).
#pragma once

#include "stages/stage0_boss_sheets.h"
#include "stages/stage0_scenery_sheets.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/stage1_enemy_sheet.h"
#include "stages/stage1_scenery_sheets.h"
#include "stages/extra1_boss_sheets.h"
#include "stages/extra1_scenery_sheets.h"
#include "stages/extra2_boss_sheets.h"
#include "stages/extra2_scenery_sheets.h"
#include "stages/catalogue_sheet.h"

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
    {1, &kStage1Area1EnemySheet}, {1, &kNuffeldheeSheet},      {1, &kMoffaririsSheet},
    {1, &kInsectBodiesSheet},     {1, &kHerakregaaruPartsSheet}, {1, &kDagockaiPartsSheet},
    {1, &kNuffeldheeNameSheet},   {1, &kMoffaririsNameSheet},  {1, &kHerakregaaruNameSheet},
    {1, &kDagockaiNameSheet},     {1, &kPlatformSheet},        {1, &kAbyssSheet},
    {1, &kHazardASheet},          {1, &kHazardBSheet},         {1, &kOrganChamberSheet},
    {1, &kGutSheet},              {1, &kGateSheet},            {1, &kCitadelFarSheet},
    {16, &kJuctaSheet},           {16, &kJuctaNameSheet},      {16, &kFrozenGroundSheet},
    {16, &kIceShaftSheet},        {16, &kShaftHangingSheet},   {16, &kHiveCombSheet},
    {16, &kCombWallSheet},        {16, &kForgeSheet},
    {17, &kJuctabedldgeSheet},    {17, &kJuctabedldgeNameSheet}, {17, &kBattlefieldSheet},
    {17, &kCarrierDeckSheet},     {17, &kFlagshipHullSheet},   {17, &kStormSheet},
    {99, &kCatalogueSheet},
};
