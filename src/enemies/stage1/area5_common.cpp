/*
 * Decides when a sheet's graphics slot may be freed. SheetShowing looks for any live enemy drawn
 * with one of the sheet's enemy sequences, and for caption sheets, any live caption particle.
 * ReleaseSheetWhenUnused releases only when that finds nothing, so callers can poll it each frame.
 */
#include "enemies/stage1/area5_common.h"

#include "objects/pools.h"
#include "stages/captions.h"
#include "stages/graphics_registry.h"

// A slot outside 0 to kGraphSlotCount counts as unloaded, and graphSlots is never indexed with it.
int SheetLoaded(const SheetLayout& sheet) {
  return sheet.slot >= 0 && sheet.slot < kGraphSlotCount && graphSlots[sheet.slot].loaded;
}

void LoadSheetUnlessLoaded(const SheetLayout& sheet) {
  if (!SheetLoaded(sheet)) LoadLaidOutSheet(sheet);
}

namespace {

int ShowsEnemySequence(const SheetLayout& sheet, const GameObject& o) {
  // Controllers and other invisible script objects (drawKind 0 with sequence 0) show
  // nothing; every other form draws its handle.
  if (o.drawKind == 0 || o.drawKind == 4 || o.drawKind == 5) return 0;
  for (int r = 0; r < sheet.runCount; ++r) {
    const CellRun& run = sheet.runs[r];
    // Only runs in the enemy sequence set can match.
    if (run.set == kEnemySeqs && o.sequence == run.sequence) return 1;
  }
  return 0;
}

int UsesMessages(const SheetLayout& sheet) {
  for (int r = 0; r < sheet.runCount; ++r)
    if (sheet.runs[r].set == kMessageSeqs) return 1;
  return 0;
}

}  // namespace

int SheetShowing(const SheetLayout& sheet) {
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    if (o.state != 0 && ShowsEnemySequence(sheet, o)) return 1;
  }
  // Any live caption counts, whichever sheet it draws from.
  if (UsesMessages(sheet)) {
    for (int i = 0; i < particlePool.capacity; ++i) {
      const GameObject& p = particlePool.slot[i];
      if (p.state != 0 && p.type >= kFirstCaptionType && p.type <= kLastCaptionType) return 1;
    }
  }
  return 0;
}

int ReleaseSheetWhenUnused(const SheetLayout& sheet) {
  // An already empty slot reports 1, so polling after release stays harmless.
  if (!SheetLoaded(sheet)) return 1;
  if (SheetShowing(sheet)) return 0;
  ReleaseSheet(sheet.slot);
  return 1;
}
