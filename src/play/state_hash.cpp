/*
 * Fingerprints the game state in two parts. Each pool hashes its capacity and next serial, then
 * every slot as raw bytes copied into a zeroed buffer with the image handle blanked. The play
 * state hashes as a fixed list of ints plus the stage statistics. The pool and play hashes then
 * feed, each as two 32-bit halves, one more hasher for the overall value.
 */
#include "play/state_hash.h"

#include <cstddef>
#include <cstring>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/stage_setup.h"

namespace {

// The slot is hashed as 64-bit words. GameObject is ints and doubles with the doubles on an
// 8-byte boundary, so the only bytes that are not fields are the trailing padding.
constexpr size_t kFieldBytes = offsetof(GameObject, histIndex) + sizeof(int);
// Offset of the image handle, blanked in each copied slot so handles from different loadings hash
// alike.
constexpr size_t kHandleByte = offsetof(GameObject, handle);
static_assert(offsetof(GameObject, rad0) == offsetof(GameObject, angleOffset) + sizeof(int),
              "padding before the doubles would be hashed");
// The bytes past histIndex are trailing padding only, under one word, and they are never copied.
static_assert(sizeof(GameObject) - kFieldBytes < 8);
// The slot as 64-bit words, in whole groups of four for the four lanes.
constexpr size_t kSlotWords = (kFieldBytes + 31) / 32 * 4;

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime1;
  h ^= h >> 32;
  return h;
}

// Absorbs one word into a lane: xor, multiply, then fold the high bits back down.
uint64_t Step(uint64_t lane, uint64_t w) {
  lane = (lane ^ w) * kPrime1;
  return lane ^ (lane >> 31);
}

// Four independent lanes, so the multiplies of neighbouring words overlap.
struct Hasher {
  // Distinct starting values, so equal words in different lanes leave different states.
  uint64_t lane[4] = {kPrime1, kPrime2, kPrime1 ^ 0x5555, kPrime2 ^ 0xAAAA};
  uint64_t count = 0;

  // n a multiple of 4.
  void Words(const uint64_t* w, size_t n) {
    uint64_t a = lane[0], b = lane[1], c = lane[2], d = lane[3];
    // Reads four words per pass, so n must be a multiple of 4; kSlotWords rounds a slot up to such
    // groups, e.g. 100 field bytes give (100 + 31) / 32 * 4 = 16 words, 128 bytes, the last 28
    // zero.
    for (size_t i = 0; i < n; i += 4) {
      a = Step(a, w[i]);
      b = Step(b, w[i + 1]);
      c = Step(c, w[i + 2]);
      d = Step(d, w[i + 3]);
    }
    lane[0] = a, lane[1] = b, lane[2] = c, lane[3] = d;
    count += n;
  }
  void Int(int v) {
    // Only lane 0 takes ints; the cast keeps the 32-bit pattern, so -1 hashes as 0xFFFFFFFF.
    lane[0] = Step(lane[0], uint32_t(v));
    count += 1;
  }
  uint64_t Finish() const {
    // The count of words and ints taken starts the total, then each lane is scrambled into it in
    // turn.
    uint64_t h = count * kPrime2;
    for (uint64_t l : lane) h = Mix(h ^ Mix(l));
    return h;
  }
};

uint64_t HashPool(const ObjectPool& pool) {
  Hasher h;
  h.Int(pool.capacity);
  h.Int(pool.nextSerial);
  const int n = pool.capacity < kPoolSlots ? pool.capacity : kPoolSlots;
  // Zeroed once; each slot overwrites the same first kFieldBytes, so the tail stays zero for all
  // slots.
  uint64_t words[kSlotWords] = {};
  unsigned char* bytes = reinterpret_cast<unsigned char*>(words);
  for (int i = 0; i < n; ++i) {
    std::memcpy(bytes, &pool.slot[i], kFieldBytes);  // the trailing padding stays 0
    std::memset(bytes + kHandleByte, 0, sizeof(int));
    h.Words(words, kSlotWords);
  }
  return h.Finish();
}

uint64_t HashPlayState() {
  Hasher h;
  const int values[] = {
      score, meatTotal, extendPoints, extendEvery, invincibleTimer, invincibleTime,
      gameOverTimer, smokeTimer, rankingColumn, spareValue, bonusLevel, powerLevel,
      shotCooldown, reservedPlayValue, shieldActive, shieldSlot, barrierSlot, stagePhase,
      stageClearTimer, shipsLeft, missTotal, stageIndex, playerSlot, fireRequest, padState,
      boundLeft, boundRight, boundTop, boundBottom, cmx, mapWide, viewWidth, shakeX, shakeY,
      shakeVX, shakeVY, shakeTimer, randomCursor, gameState, stageArea,
      stageId, checkpointIndex, checkpointArea, inputPosition, shotsDisabled, inputDisabled,
      weaponMode, scriptFlags[0], scriptFlags[1], scriptFlags[2],
  };
  // Order counts: moving or adding a value changes the play hash.
  for (int v : values) h.Int(v);
  for (const auto& row : stageStats)
    for (int v : row) h.Int(v);
  return h.Finish();
}

}  // namespace

StateHashes HashGameStateParts() {
  StateHashes s{};
  Hasher all;
  for (int p = 0; p < kPoolCount; ++p) {
    s.pool[p] = HashPool(*allPools[p]);
    // Each 64-bit pool hash goes in as its low half, then its high half.
    all.Int(int(s.pool[p]));
    all.Int(int(s.pool[p] >> 32));
  }
  s.play = HashPlayState();
  all.Int(int(s.play));
  all.Int(int(s.play >> 32));
  s.all = all.Finish();
  return s;
}

uint64_t HashGameState() { return HashGameStateParts().all; }
