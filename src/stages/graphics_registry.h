// The graphics registry: 64 numbered slots that hold the loaded sprite sheets and the
// images cut from them, and the animation sequence sets that objects take their images
// from with (sequence, frame). The common sheets are reloaded before every stage; stage
// set-up and the area controllers load and release the rest slot by slot.
#pragma once

#include "stages/sheet_layout.h"

constexpr int kGraphSlotCount = 64;
// Cuts one sheet may give before the program gives up.
constexpr int kMaxCellsPerSheet = 1024;

struct GraphSlot {
  int loaded = 0;                // 1 while a sheet is loaded in the slot
  int sheet = -1;                // image handle of the whole sheet
  int cellCount = 0;             // images cut from the sheet
  int cells[kMaxCellsPerSheet];  // the cut image handles, in cutting order
};

extern GraphSlot graphSlots[kGraphSlotCount];

// Image handles, 0 where nothing was cut.
extern int friendSeqs[kSeqCount][kSeqFrames];
extern int shotSeqs[kSeqCount][kSeqFrames];
extern int itemSeqs[kSeqCount][kSeqFrames];
extern int bulletSeqs[kSeqCount][kSeqFrames];
extern int particleSeqs[kSeqCount][kSeqFrames];
extern int messageSeqs[kSeqCount][kSeqFrames];
extern int hudSeqs[kSeqCount][kSeqFrames];
extern int enemySeqs[kEnemySeqCount][kEnemySeqFrames];

// The image of (sequence, frame) in a set, or 0 (nothing drawn) when an object's sequence
// or frame runs outside the set: a behaviour that overruns its animation shows nothing
// rather than reading beside the table.
int SequenceImage(const int (&seqs)[kSeqCount][kSeqFrames], int sequence, int frame);
int EnemySequenceImage(int sequence, int frame);

// Loads the file into the slot. A slot that is already loaded is reported ("多重読み込み")
// and kept as it is (result -1); a file that cannot be read ends the program.
int LoadSheet(int slot, const char* path);
// Cuts a rectangle of the slot's sheet and files it as the slot's next cell; past
// kMaxCellsPerSheet cuts the program ends ("読み込み限界").
int CutCell(int slot, int x, int y, int w, int h);
// Deletes the slot's cells and sheet; an empty slot stays empty.
void ReleaseSheet(int slot);
// The slot's name for messages; "ERROR:%8d" for slots without one.
const char* SheetName(int slot);
// Releases every slot, then loads and cuts the common sheets, filling the sequence sets.
void LoadCommonGraphics();
// Loads one sheet into its slot and files its cells into their sequence sets as laid out.
void LoadLaidOutSheet(const SheetLayout& sheet);

// The sequence set as a flat array: entry sequence * frames + frame. For the tools that
// walk the sets by number (contact sheets, tests).
int* SequenceSetCells(int set);
