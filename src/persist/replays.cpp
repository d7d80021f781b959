#include "persist/replays.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "objects/play_state.h"
#include "persist/le_bytes.h"
#include "persist/menu.h"
#include "persist/player.h"
#include "persist/save_path.h"
#include "platform/kit.h"
#include "platform/whole_file.h"
#include "play/stage_state.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"

namespace {

std::string SlotPath(int slot) {
  char name[32];
  ReplaySlotFileName(slot, name, sizeof name);
  return SaveFolderPath(name);
}

// The whole of a slot file, or as much of it as there is; false when it cannot be opened.
bool ReadSlotFile(int slot, std::vector<uint8_t>* bytes) {
  char name[32];
  ReplaySlotFileName(slot, name, sizeof name);
  std::string path = SaveReadPath(name);
  FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes->assign(kReplayFileBytes, 0);
  bytes->resize(std::fread(bytes->data(), 1, kReplayFileBytes, f));
  std::fclose(f);
  return true;
}

ReplaySlotInfo InfoOf(const ReplayFile& file) {
  ReplaySlotInfo info{};
  std::memcpy(info.name, file.name, sizeof info.name);
  info.score = file.score;
  info.year = file.year;
  info.month = file.month;
  info.day = file.day;
  return info;
}

// One frame of either menu: the nine items, the slots beside them, the title.
void DrawReplayMenu(const char* title, const char* const labels[9],
                    const ReplaySlotInfo slots[kReplaySlots], int cursor) {
  DrawMenuList(16, 9, cursor, labels);
  DrawReplaySlots(slots, cursor);
  DrawText(2, 16, 64, title);
}

}  // namespace

void ReplaySlotFileName(int slot, char* out, int size) {
  std::snprintf(out, size_t(size), "replay_%02d.dat", slot);
}

std::vector<uint8_t> EncodeReplay(const ReplayFile& header, const signed char* record) {
  std::vector<uint8_t> out(header.name, header.name + kReplayNameSize);
  out.reserve(kReplayFileBytes);
  for (int v : {header.score, header.spareValue, header.rankingColumn, header.invincibleTime,
                header.reservedPlayValue, header.startStageIndex, header.startArea, header.year,
                header.month, header.day, header.reservedEnd})
    PutInt32(out, v);
  out.insert(out.end(), record, record + kInputRecordSize);
  return out;
}

ReplayFile DecodeReplayHeader(const std::vector<uint8_t>& bytes) {
  uint8_t head[kReplayHeaderBytes] = {};
  // An empty file has no data to copy from at all (its data() may be null).
  if (!bytes.empty()) std::memcpy(head, bytes.data(), std::min<size_t>(bytes.size(), sizeof head));
  ReplayFile file{};
  std::memcpy(file.name, head, kReplayNameSize);
  file.name[kReplayNameSize - 1] = 0;  // a name that fills its field is cut, not run past
  int* fields[] = {&file.score,           &file.spareValue,      &file.rankingColumn,
                   &file.invincibleTime,  &file.reservedPlayValue, &file.startStageIndex,
                   &file.startArea,       &file.year,            &file.month,
                   &file.day,             &file.reservedEnd};
  for (int i = 0; i < 11; ++i) *fields[i] = GetInt32(head + kReplayNameSize + 4 * i);
  return file;
}

ReplayFile EmptyReplay() {
  ReplayFile file{};
  std::strcpy(file.name, "NANASHI");
  file.year = 1900;
  file.month = 1;
  file.day = 1;
  return file;
}

int ReplayStartValid(int startStageIndex, int startArea) {
  constexpr int kSequenceLength = sizeof stageSequence / sizeof stageSequence[0];
  return startStageIndex >= 0 && startStageIndex < kSequenceLength &&
         stageSequence[startStageIndex] != 99 && startArea >= 1 && startArea <= 15;
}

void ScanReplaySlots(ReplaySlotInfo slots[kReplaySlots]) {
  static const signed char kNoInput[kInputRecordSize] = {};
  for (int n = 1; n <= kReplaySlots; ++n) {
    std::vector<uint8_t> bytes;
    if (ReadSlotFile(n, &bytes)) {
      slots[n - 1] = InfoOf(DecodeReplayHeader(bytes));
      continue;
    }
    ReplayFile empty = EmptyReplay();
    std::string path = SlotPath(n);
    if (!path.empty()) WriteFileWhole(path, EncodeReplay(empty, kNoInput));
    slots[n - 1] = InfoOf(empty);
  }
}

void DrawReplaySlots(const ReplaySlotInfo slots[kReplaySlots], int cursor) {
  for (int n = 1; n <= kReplaySlots; ++n) {
    const ReplaySlotInfo& slot = slots[n - 1];
    const int y = 160 + 32 * n;
    const int alpha = cursor == n ? 255 : 64;
    char date[64];
    std::snprintf(date, sizeof date, "DATE %02d / %02d / %02d", slot.year, slot.month,
                  slot.day);
    DrawTextScaled(0, 16, y, "SCORE ", 255, alpha);
    DrawNumberAlpha(slot.score, 88, y, 9, alpha, 0);
    DrawTextScaled(0, 232, y, slot.name, 255, alpha);
    DrawTextScaled(0, 16, y + 16, date, 255, alpha);
  }
}

int SaveReplaySlot(int slot) {
  if (slot < 1 || slot > kReplaySlots) return -1;
  std::string path = SlotPath(slot);
  if (path.empty()) return -1;
  LocalDateTime now{};
  GetLocalDateTime(&now);
  ReplayFile file{};
  std::snprintf(file.name, sizeof file.name, "%.*s", kPlayerNameLength, playerName);
  file.score = score;
  file.spareValue = spareValue;
  file.rankingColumn = rankingColumn;
  file.invincibleTime = invincibleTime;
  file.reservedPlayValue = reservedPlayValue;
  file.startStageIndex = startStageIndex;
  file.startArea = startArea;
  file.year = now.year;
  file.month = now.month;
  file.day = now.day;
  return WriteFileWhole(path, EncodeReplay(file, inputRecord)) ? 0 : -1;
}

namespace {

// Only the start and the record decide what a playback does (the game's reset clears the
// rest again), so those are what must be sound before anything is taken over: a file cut
// short has lost frames of the game, and a start outside the stage order has no stage to
// set up.
int TakeReplay(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < size_t(kReplayFileBytes)) return -1;
  ReplayFile file = DecodeReplayHeader(bytes);
  if (!ReplayStartValid(file.startStageIndex, file.startArea)) return -1;
  score = file.score;
  spareValue = file.spareValue;
  rankingColumn = file.rankingColumn;
  invincibleTime = file.invincibleTime;
  reservedPlayValue = file.reservedPlayValue;
  stageIndex = file.startStageIndex;
  stageArea = file.startArea;
  stageId = stageSequence[stageIndex];
  std::memcpy(inputRecord, bytes.data() + kReplayHeaderBytes, kInputRecordSize);
  return 0;
}

}  // namespace

int LoadReplaySlot(int slot) {
  if (slot < 1 || slot > kReplaySlots) return -1;
  std::vector<uint8_t> bytes;
  if (!ReadSlotFile(slot, &bytes)) return -1;
  return TakeReplay(bytes);
}

int LoadReplayFile(const char* path) {
  // A path from the command line may name a pipe or a device: reading one could block or
  // never end, so only a regular file is opened.
  struct stat info;
  if (!path || stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  std::vector<uint8_t> bytes(kReplayFileBytes, 0);
  bytes.resize(std::fread(bytes.data(), 1, kReplayFileBytes, f));
  std::fclose(f);
  return TakeReplay(bytes);
}

void ShowFileFailure() {
  for (int i = 0; i < 300; ++i) {
    DrawText(1, 16, 16, "\xD6\xD0\xBA\xD0\xBC\xAF\xCA\xDF\xB2");  // "ﾖﾐｺﾐｼｯﾊﾟｲ"
    EndFrame();
  }
}

// ---- The two menus ----------------------------------------------------------------------

namespace {

const char* const kSlotLabels[9] = {"No", "", "", "", "", "", "", "", ""};

}  // namespace

int ReplayLoadMenu() {
  ReplaySlotInfo slots[kReplaySlots];
  ResetMenuGlow();
  ScanReplaySlots(slots);
  int cursor = 0, latch = 1;
  for (;;) {
    DrawReplayMenu("REPLAY LOAD", kSlotLabels, slots, cursor);
    if (MenuInput(&cursor, &latch, 9, kMenuShotDecides, nullptr) & kMenuDecide) {
      if (cursor == 0) break;
      if (LoadReplaySlot(cursor) == 0) {
        EndFrame();
        return 2;
      }
      // Nothing was taken from the file: the message, then back to the menu to choose again.
      ClearScreen();
      ShowFileFailure();
      continue;
    }
    EndFrame();
  }
  EndFrame();
  return 0;
}

void ReplaySaveMenu() {
  ReplaySlotInfo slots[kReplaySlots];
  ResetMenuGlow();
  ScanReplaySlots(slots);
  int cursor = 0, latch = 1;
  // Nobody at the controls after a game: the menu gives up after 16 seconds.
  for (int frame = 0; frame <= 960; ++frame) {
    DrawReplayMenu("REPLAY SAVE", kSlotLabels, slots, cursor);
    if (MenuInput(&cursor, &latch, 9, kMenuShotDecides, nullptr) & kMenuDecide) {
      if (cursor != 0 && SaveReplaySlot(cursor) != 0) {
        ClearScreen();
        ShowFileFailure();
        return;
      }
      EndFrame();
      return;
    }
    EndFrame();
  }
}
