// Replays: a whole game (from its start or its last continue) kept as its input bytes, one
// per frame, in eight slot files "save\\replay_01.dat" .. "save\\replay_08.dat". The game is
// deterministic, so where it started and those bytes play it again exactly.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kReplaySlots = 8;
constexpr int kReplayHeaderBytes = 60;
constexpr int kReplayFileBytes = 216060;  // the header and the whole input record
constexpr int kReplayNameSize = 16;

// One slot file as the game reads and writes it.
struct ReplayFile {
  char name[kReplayNameSize];  // zero-terminated
  int score;
  int spareValue;
  int rankingColumn;
  int invincibleTime;
  int reservedPlayValue;
  int startStageIndex;
  int startArea;
  int year, month, day;
  int reservedEnd;
  // inputRecord follows in the file; it is taken from and put into the global directly.
};

// What the menus list of a slot.
struct ReplaySlotInfo {
  char name[kReplayNameSize];
  int score;
  int year, month, day;
};

// The file name of slot 1..8 ("replay_01.dat").
void ReplaySlotFileName(int slot, char* out, int size);

// The bytes of a slot file: the header, then the record.
std::vector<uint8_t> EncodeReplay(const ReplayFile& header, const signed char* record);
// The header of a slot file's bytes; what a short file lacks reads as zero.
ReplayFile DecodeReplayHeader(const std::vector<uint8_t>& bytes);
// The record of an empty slot: "NANASHI", saved on 1900/01/01, no input.
ReplayFile EmptyReplay();
// 1 when a replay may start where it says: a stage of the stage order and one of its areas.
int ReplayStartValid(int startStageIndex, int startArea);

// Lists the eight slots; a slot without a file gets the empty record written to it.
void ScanReplaySlots(ReplaySlotInfo slots[kReplaySlots]);
// The score, name and date of each slot, beside the menu's items 1..8.
void DrawReplaySlots(const ReplaySlotInfo slots[kReplaySlots], int cursor);

// The game just played (playerName, the play state, where it started and the record) into
// slot 1..8, whole or not at all. 0 or -1.
int SaveReplaySlot(int slot);
// Slot 1..8 into the play state, stageIndex, stageArea and stageId and the record, ready for
// a playback. -1 and nothing changed when the file is missing, short, or starts the game
// somewhere the stage order does not have.
int LoadReplaySlot(int slot);
// The same from a replay file anywhere (named on the command line: a friend's replay, say).
// Only a regular file is read, and only as much as a slot file holds.
int LoadReplayFile(const char* path);

// The title's replay load menu: 0 when the player chose "No", 2 when a replay was loaded.
int ReplayLoadMenu();
// The end of a live game: "No" or one of the eight slots, closing by itself after 961
// frames.
void ReplaySaveMenu();
// "ﾖﾐｺﾐｼｯﾊﾟｲ" (read failure) for 300 frames.
void ShowFileFailure();
