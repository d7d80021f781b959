// Where every image of the common sprite sheets lies: one table, read both by the asset
// generator (to know where to paint) and by the graphics registry (to know where to cut),
// so a cell cannot be painted in one place and cut from another.
//
// Plain data, no kit calls: the generator compiles this file into itself.
#pragma once

// The animation sequence sets an object picks its image from with (sequence, frame).
enum SequenceSet {
  kFriendSeqs,
  kShotSeqs,
  kItemSeqs,
  kBulletSeqs,
  kParticleSeqs,
  kMessageSeqs,
  kHudSeqs,
  kEnemySeqs,
  kSequenceSetCount
};

// Sequences and frames of each set: 128 x 16, except the enemies' 512 x 32.
constexpr int kSeqCount = 128;
constexpr int kSeqFrames = 16;
constexpr int kEnemySeqCount = 512;
constexpr int kEnemySeqFrames = 32;

struct CellRect {
  int x, y, w, h;
};

// The frames of one sequence cut from one sheet. Frame i lies at
// (x + stepX * (i mod columns), y + stepY * (i div columns)); columns 0 puts every frame
// in one row, steps of 0 mean the cell's own width and height.
struct CellRun {
  int set;       // SequenceSet
  int sequence;
  int frames;
  int x, y, w, h;
  int columns;
  int stepX, stepY;
};

struct SheetLayout {
  const char* path;  // game path, e.g. "data\\jiki.bmp"
  int slot;          // graphics registry slot
  int width, height; // the size the artwork is painted at
  const CellRun* runs;
  int runCount;      // runs in cutting order
};

// The common sheets in loading order.
extern const SheetLayout kCommonSheets[];
extern const int kCommonSheetCount;

// Frame i of a run.
CellRect FrameRect(const CellRun& run, int frame);
// The sheet with this game path, or nullptr.
const SheetLayout* FindSheet(const char* path);
// The run that fills (set, sequence), searched over every common sheet; nullptr if none.
const CellRun* FindRun(int set, int sequence);
// The set's name as the code spells it ("friendSeqs", ...), for tools and messages.
const char* SequenceSetName(int set);
// Sequences and frames a set holds.
int SequenceSetSize(int set);
int SequenceSetFrames(int set);

// The pictures of the menus that are cut where they are drawn (title items and logo, the
// stage banner). Not part of the registry; listed here so the artwork and its users agree.
struct PictureCell {
  const char* name;
  CellRect rect;
};
struct PictureLayout {
  const char* path;
  int width, height;
  const PictureCell* cells;
  int cellCount;
};
extern const PictureLayout kMenuPictures[];
extern const int kMenuPictureCount;
const PictureLayout* FindPicture(const char* path);
