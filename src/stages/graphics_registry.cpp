/*
 * Keeps the registry of 64 sheet slots and the eight sequence tables that map (sequence, frame) to
 * image handles. LoadSheet puts a file's image in a slot and CutCell derives sub-images from it,
 * recording each handle in the slot so ReleaseSheet can later delete all of them with the sheet.
 * LoadLaidOutSheet drives both from a SheetLayout, writing every cut handle into the sequence
 * table its run names. LoadCommonGraphics releases every slot first, so the common sheets load
 * without tripping LoadSheet's already-loaded check.
 */
#include "stages/graphics_registry.h"

#include <cstdio>
#include <cstdlib>

#include "platform/kit.h"
#include "shell/file_error.h"

GraphSlot graphSlots[kGraphSlotCount];

int friendSeqs[kSeqCount][kSeqFrames];
int shotSeqs[kSeqCount][kSeqFrames];
int itemSeqs[kSeqCount][kSeqFrames];
int bulletSeqs[kSeqCount][kSeqFrames];
int particleSeqs[kSeqCount][kSeqFrames];
int messageSeqs[kSeqCount][kSeqFrames];
int hudSeqs[kSeqCount][kSeqFrames];
int enemySeqs[kEnemySeqCount][kEnemySeqFrames];

namespace {

// Slot 15 is null, and the entries for 38..63 are left out and so are null too; SheetName gives
// its fallback text for all of these.
const char* const kSlotNames[kGraphSlotCount] = {
    "eGraphEtc",          "eGraphJiki",          "eGraphBonus",
    "eGraphDokuro",       "eGraphOption",        "eGraphTekiCommon",
    "eGraphSystemMessage", "eGraphCautionMessage00", "eGraphCautionMessage01",
    "eGraphCautionMessage02", "eGraphCautionMessage03", "eGraphTitleBack",
    "eGraphJikiBullet",   "eGraphTekiBullet01",  "eGraphTekiBullet02",
    nullptr,              "eGraphShield",        "eGraphGauge",
    "eGraphTeki00",       "eGraphTeki01",        "eGraphTeki02",
    "eGraphTeki03",       "eGraphTeki04",        "eGraphTeki05",
    "eGraphTeki06",       "eGraphTeki07",        "eGraphBoss00",
    "eGraphBoss01",       "eGraphBoss02",        "eGraphBoss03",
    "eGraph3Dtex00",      "eGraph3Dtex01",       "eGraph3Dtex02",
    "eGraph3Dtex03",      "eGraph3Dtex04",       "eGraph3Dtex05",
    "eGraph3Dtex06",      "eGraph3Dtex07",
    // 38..63 have no name.
};

bool ValidSlot(int slot) { return slot >= 0 && slot < kGraphSlotCount; }

}  // namespace

// Any set number other than the eight named cases gives nullptr.
int* SequenceSetCells(int set) {
  switch (set) {
    case kFriendSeqs: return &friendSeqs[0][0];
    case kShotSeqs: return &shotSeqs[0][0];
    case kItemSeqs: return &itemSeqs[0][0];
    case kBulletSeqs: return &bulletSeqs[0][0];
    case kParticleSeqs: return &particleSeqs[0][0];
    case kMessageSeqs: return &messageSeqs[0][0];
    case kHudSeqs: return &hudSeqs[0][0];
    case kEnemySeqs: return &enemySeqs[0][0];
    default: return nullptr;
  }
}

const char* SheetName(int slot) {
  if (ValidSlot(slot) && kSlotNames[slot]) return kSlotNames[slot];
  // A single static buffer is used, so each unnamed lookup overwrites the text the previous one
  // returned; slot 40, for example, gives "ERROR:" followed by 40 right-aligned in eight columns.
  static char unnamed[32];
  std::snprintf(unnamed, sizeof unnamed, "ERROR:%8d", slot);
  return unnamed;
}

int LoadSheet(int slot, const char* path) {
  if (!ValidSlot(slot)) return -1;
  GraphSlot& s = graphSlots[slot];
  if (s.loaded) {
    ShowMessageBox("多重読み込み", SheetName(slot), kBoxOk);
    return -1;
  }
  s.sheet = LoadImageFile(path);
  // A handle of -1 from the kit means the file could not be read.
  if (s.sheet == -1) FatalFileError(path);
  s.loaded = 1;
  return 0;
}

int CutCell(int slot, int x, int y, int w, int h) {
  if (!ValidSlot(slot)) return -1;
  GraphSlot& s = graphSlots[slot];
  int image = DeriveSubImage(x, y, w, h, s.sheet);
  if (s.cellCount >= kMaxCellsPerSheet) {
    char caption[16];
    std::snprintf(caption, sizeof caption, "%2d", slot);
    ShowMessageBox("読み込み限界", caption, kBoxOk);
    EndKit();
    std::exit(0);
  }
  // Recording the handle here is what lets ReleaseSheet delete it along with the sheet.
  s.cells[s.cellCount++] = image;
  return image;
}

void ReleaseSheet(int slot) {
  if (!ValidSlot(slot)) return;
  GraphSlot& s = graphSlots[slot];
  for (int i = 0; i < s.cellCount; ++i) DeleteImage(s.cells[i]);
  s.cellCount = 0;
  // A slot that never held a sheet has nothing to delete; -1 also keeps a later release
  // from deleting a handle the kit may have given to another image since.
  if (s.sheet != -1) DeleteImage(s.sheet);
  s.sheet = -1;
  s.loaded = 0;
}

void LoadCommonGraphics() {
  // Releasing clears each slot's loaded flag, so the loads below are not refused as double loads.
  for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
  for (int i = 0; i < kCommonSheetCount; ++i) LoadLaidOutSheet(kCommonSheets[i]);
}

void LoadLaidOutSheet(const SheetLayout& sheet) {
  LoadSheet(sheet.slot, sheet.path);
  for (int r = 0; r < sheet.runCount; ++r) {
    const CellRun& run = sheet.runs[r];
    int* cells = SequenceSetCells(run.set);
    const int frames = SequenceSetFrames(run.set);
    // Frames are placed by FrameRect: for the ring gun run (x 192, y 320, 96 x 96, five frames,
    // columns 0), frame 3 is cut at x 192 + 96 * 3 = 480, y 320.
    for (int f = 0; f < run.frames; ++f) {
      CellRect c = FrameRect(run, f);
      // The flat index is sequence * frames + frame, so enemy sequence 72, frame 2 lands at entry
      // 72 * kEnemySeqFrames + 2.
      cells[run.sequence * frames + f] = CutCell(sheet.slot, c.x, c.y, c.w, c.h);
    }
  }
}

int SequenceImage(const int (&seqs)[kSeqCount][kSeqFrames], int sequence, int frame) {
  if (sequence < 0 || sequence >= kSeqCount || frame < 0 || frame >= kSeqFrames) return 0;
  return seqs[sequence][frame];
}

// The enemy table has its own bounds, kEnemySeqCount and kEnemySeqFrames, so it is checked
// separately from the smaller sets.
int EnemySequenceImage(int sequence, int frame) {
  if (sequence < 0 || sequence >= kEnemySeqCount || frame < 0 || frame >= kEnemySeqFrames)
    return 0;
  return enemySeqs[sequence][frame];
}
