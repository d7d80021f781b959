/*
 * Covers the particle pool: how spawners share its slots, how a delayed particle wakes, how long
 * each type lives, how particles move and fade, how linked particles follow an enemy or another
 * particle, and which sequence table gives each image handle. Each test starts from rebuilt tables
 * and empty pools, then calls UpdateParticles frame by frame and reads the slot fields.
 * randomCursor is reset to 0 so every test reads the shuffled random table from its start and gets
 * repeatable draws.
 */
#include "objects/particles.h"

#include <gtest/gtest.h>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "stages/graphics_registry.h"

namespace {

// One pixel in the fixed-point coordinates; positions here are pixel counts times kPx.
constexpr int kPx = 1024;

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTrigTables();
    ShuffleRandomTable();
    SetProjectionConstants();
    SetPoolCapacities();
    ClearAllPools();
    randomCursor = 0;
    cmx = 0;
  }

  // Position and target are set equal because linked particles, such as the muzzle flash, follow
  // the target fields, so they see no jump on their first update.
  GameObject& PutEnemy(int slot, int xPx, int yPx) {
    GameObject& e = enemyPool.slot[slot];
    e.state = 2;
    e.x = e.targetX = xPx * kPx;
    e.y = e.targetY = yPx * kPx;
    e.z = e.targetZ = playZ;
    return e;
  }

  // Updates until the slot is freed; the count includes the update that frees it.
  static int UpdatesUntilFreed(int slot, int limit = 2000) {
    // Gives -1 if the slot is still alive after limit updates, so a wrong lifetime fails the check
    // instead of looping forever.
    for (int u = 1; u <= limit; ++u) {
      UpdateParticles();
      if (particlePool.slot[slot].state == 0) return u;
    }
    return -1;
  }
};

TEST_F(ParticleTest, GeneralSpawnerLeavesTheLastThirtyTwoSlotsToMessages) {
  // 736 is 768 - 32: the general spawner takes slots in order from 0 and stops short of the
  // message range.
  for (int i = 0; i < 736; ++i) ASSERT_EQ(SpawnParticle(0, 0, 0, 0, 0, 0, 0, 0), i);
  EXPECT_EQ(SpawnParticle(0, 0, 0, 0, 0, 0, 0, 0), -1);
  for (int i = 736; i < 768; ++i) EXPECT_EQ(SpawnMessagePart(), i);
  EXPECT_EQ(SpawnMessagePart(), -1);
  // Neither spawner reached index 768.
  EXPECT_EQ(particlePool.slot[768].state, 0);
}

TEST_F(ParticleTest, MessagePartsNeverTakeSlotZero) {
  // Only slot 0 is left free, which the message spawner refuses.
  for (int i = 1; i < 768; ++i) particlePool.slot[i].state = 2;
  EXPECT_EQ(SpawnMessagePart(), -1);
  particlePool.slot[5].state = 0;
  int s = SpawnMessagePart();
  ASSERT_EQ(s, 5);
  const GameObject& m = particlePool.slot[s];
  // A message part is live (state 2) at once, while a general particle starts at state 1 and waits
  // to wake.
  EXPECT_EQ(m.state, 2);
  EXPECT_EQ(m.z, 1000);
  EXPECT_EQ(m.hp, 800);
  EXPECT_EQ(m.hpMax, 800);
  EXPECT_EQ(m.drawKind, 4);
}

TEST_F(ParticleTest, SpawnSetsTheLinkAndFlight) {
  // The seventh argument becomes both optionIndex and parent, and yv is the speed times the sine
  // entry of the angle.
  int s = SpawnParticle(16, 256, 3 * kPx, 4 * kPx, 5, 2, 77, 9);
  const GameObject& p = particlePool.slot[s];
  EXPECT_EQ(p.state, 1);
  EXPECT_EQ(p.optionIndex, 77);
  EXPECT_EQ(p.parent, 77);
  EXPECT_EQ(p.yv, 16 * sinTable[256]);
  EXPECT_EQ(p.sequence, 9);
  EXPECT_EQ(p.drawKind, 1);
  EXPECT_EQ(p.alpha, 0);
}

TEST_F(ParticleTest, DelayedParticleWakesInItsFourthUpdateAndTakesItsDepthScale) {
  // A delay of 3 keeps it at state 1 for three updates. On waking, scale becomes 0x10000 times
  // depthScale: 0.5 gives 0x8000.
  int s = SpawnParticle(0, 0, 0, 0, 0, 3, 0, 0);
  particlePool.slot[s].depthScale = 0.5;
  for (int u = 0; u < 3; ++u) {
    UpdateParticles();
    EXPECT_EQ(particlePool.slot[s].state, 1);
  }
  UpdateParticles();
  EXPECT_EQ(particlePool.slot[s].state, 2);
  EXPECT_EQ(particlePool.slot[s].scale, 0x8000);
  EXPECT_EQ(particlePool.slot[s].alpha, 255);
}

// Lifetimes worked out from each type's rules: an animation with period p shows each
// frame for p + 1 updates; a fade of k from 255 ends once alpha drops below 4.
TEST_F(ParticleTest, EachTypeLivesItsLifetime) {
  // For example, a fade of 2 gives 126 because 255 - 2 * 126 = 3 is the first value under 4; 8 * 4
  // is eight frames with a period of 3, each shown for four updates.
  struct Case {
    int type, speed, updates;
  } cases[] = {
      {0, 0, 8 * 4},      {1, 0, 16 * 3},    {2, 0, 126},      {3, 0, 126},
      {5, 0, 126},        {6, 0, 32},        {7, 256, 41},     {8, 0, 4 * 3},
      {9, 0, 6 * 9},      {10, 0, 8 * 5},    {11, 0, 8 * 9},   {13, 0, 8 * 4},
      {14, 0, 126},       {15, 0, 126},      {16, 0, 8 * 5},   {17, 0, 126},
      {18, 0, 126},       {19, 0, 8 * 5},    {20, 0, 32},      {21, 0, 8 * 3},
      {28, 0, 32},        {29, 0, 32},       {33, 0, 32},      {34, 0, 16},
      {35, 0, 32},        {36, 0, 8 * 5},    {37, 0, 63},      {38, 0, 16},
      {39, 0, 53},        {41, 0, 8 * 5},    {42, 256, 43},    {43, 0, 64},
      {44, 0, 126},       {98, 0, 126},      {100, 0, 121},    {139, 0, 121},
  };
  for (const Case& c : cases) {
    // Clearing for each case lets every spawn start from slot 0 with no children left over from
    // the previous type.
    ClearAllPools();
    int s = SpawnParticle(c.speed, 0, 0, 100 * kPx, playZ, 0, 0, c.type);
    EXPECT_EQ(UpdatesUntilFreed(s), c.updates) << "type " << c.type;
  }
}

TEST_F(ParticleTest, LinkedTypesLiveTheirLifetime) {
  PutEnemy(9, 0, 100);
  struct Case {
    int type, updates;
  } onEnemy[] = {{12, 65}, {25, 13}, {26, 96}, {30, 282}};
  for (const Case& c : onEnemy) {
    ClearAllPools();
    PutEnemy(9, 0, 100);
    // Link 9 ties the particle to enemy slot 9.
    int s = SpawnParticle(0, 0, 0, 100 * kPx, playZ, 0, 9, c.type);
    EXPECT_EQ(UpdatesUntilFreed(s), c.updates) << "type " << c.type;
  }
  // Glows on a particle: a steady anchor in slot 0.
  struct Case2 {
    int type, updates;
  } onParticle[] = {{32, 66}, {40, 39}};
  for (const Case2& c : onParticle) {
    ClearAllPools();
    // A live particle of type 200 in slot 0 stays put, so the glow spawned into slot 1 can be
    // linked to it by the link argument 0.
    particlePool.slot[0].state = 2;
    particlePool.slot[0].type = 200;  // no step of its own
    int s = SpawnParticle(0, 0, 0, 0, playZ, 0, 0, c.type);
    EXPECT_EQ(UpdatesUntilFreed(s), c.updates) << "type " << c.type;
  }
}

TEST_F(ParticleTest, ASlowPuffStaysWhereItWasSpawned) {
  // With speed 0 the angle of 300 moves nothing. It frees on the 32nd update, the same 32-update
  // lifetime that type 0 shows above.
  int s = SpawnParticle(0, 300, 7 * kPx, 9 * kPx, playZ, 0, 0, 0);
  const GameObject& p = particlePool.slot[s];
  for (int u = 0; u < 31; ++u) {
    UpdateParticles();
    ASSERT_EQ(p.state, 2);
    EXPECT_EQ(p.x, 7 * kPx);
    EXPECT_EQ(p.y, 9 * kPx);
  }
  UpdateParticles();
  EXPECT_EQ(p.state, 0);
}

TEST_F(ParticleTest, MovingParticlesSlowDown) {
  // The speed loses 1 before the move, so the first step already uses 255; dividing by 8 scales
  // the table entry to the 1024-per-pixel coordinates.
  int s = SpawnParticle(256, 0, 0, 0, playZ, 0, 0, 0);  // 4 px a frame, less 1/256 a frame
  const GameObject& p = particlePool.slot[s];
  UpdateParticles();
  EXPECT_EQ(p.speed, 255);
  EXPECT_EQ(p.x, 255 * cosTable[0] / 8);
}

TEST_F(ParticleTest, MuzzleFlashFollowsTheMuzzleAndDiesWithItsEnemy) {
  GameObject& e = PutEnemy(4, 10, 100);
  // The flash belongs to enemy slot 4 and sits 100 units in front of it in depth.
  int s = MuzzleFlash(4, 1);
  ASSERT_GE(s, 0);
  const GameObject& f = particlePool.slot[s];
  EXPECT_EQ(f.z, playZ - 100);
  UpdateParticles();  // size 1 also waits one frame
  EXPECT_EQ(f.state, 1);
  UpdateParticles();
  EXPECT_EQ(f.state, 2);
  // It opens at twice the size and shrinks toward 1.0 over 64 frames.
  EXPECT_EQ(f.scale, 262140 - (262140 - 0x10000) / 64);
  EXPECT_EQ(f.alpha, 4);
  // Only the target fields move, yet the flash follows them on the next update.
  e.targetX = 50 * kPx;
  e.targetZ = playZ - 32;
  UpdateParticles();
  EXPECT_EQ(f.x, 50 * kPx);
  EXPECT_EQ(f.z, playZ - 32);
  // State 3 marks the enemy as dying, and the flash frees in the same update.
  e.state = 3;
  UpdateParticles();
  EXPECT_EQ(f.state, 0);
}

TEST_F(ParticleTest, BeamAnchorOutlivesItsEnemyByTenSeconds) {
  GameObject& e = PutEnemy(6, 0, 100);
  // Spawned 40 px below the enemy, so paramA holds that distance, 40, which is later used as the
  // radius around the enemy's moved x.
  int s = SpawnParticle(0, 256, 0, 140 * kPx, playZ, 0, 6, 22);
  const GameObject& p = particlePool.slot[s];
  for (int u = 0; u < 40; ++u) UpdateParticles();
  EXPECT_EQ(p.paramA, 40);  // its distance from the enemy, held
  e.x += 30 * kPx;
  UpdateParticles();
  EXPECT_EQ(p.x, e.x + 40 * cosTable[256] * 8);
  // A ring hangs on it since its 30th frame, and goes when the enemy's end begins.
  int rings = 0;
  for (int i = 0; i < particlePool.capacity; ++i) rings += particlePool.slot[i].type == 24;
  EXPECT_EQ(rings, 1);
  // Mode 3 on the enemy flips the anchor to mode 1 on the next update, and the ring is gone one
  // update later. From there the anchor lasts 600 more updates.
  e.mode = 3;
  UpdateParticles();
  EXPECT_EQ(p.mode, 1);
  UpdateParticles();
  rings = 0;
  for (int i = 0; i < particlePool.capacity; ++i) {
    rings += particlePool.slot[i].type == 24 && particlePool.slot[i].state != 0;
  }
  EXPECT_EQ(rings, 0);
  EXPECT_EQ(UpdatesUntilFreed(s), 600);
}

TEST_F(ParticleTest, ChargeUpDrawsSparksInward) {
  PutEnemy(2, 0, 200);
  // Testing wt == 1 counts each child once, on the update where its wt is 1, and parent != s keeps
  // only the children of this charge-up.
  int s = SpawnParticle(0, 0, 0, 200 * kPx, playZ, 0, 2, 30);
  int sparks = 0, glows = 0, bursts = 0;
  for (int u = 0; u < 300; ++u) {
    UpdateParticles();
    for (int i = 0; i < particlePool.capacity; ++i) {
      const GameObject& p = particlePool.slot[i];
      if (p.state == 0 || p.parent != s) continue;
      if (p.type == 31 && p.wt == 1) ++sparks;
      if (p.type == 32 && p.wt == 1) ++glows;
      if (p.type == 40 && p.wt == 1) ++bursts;
    }
  }
  EXPECT_EQ(sparks, 35);  // every fourth frame of the first 140
  EXPECT_EQ(glows, 1);
  EXPECT_EQ(bursts, 1);
}

TEST_F(ParticleTest, ImagesComeFromTheRightSequenceSet) {
  // The real table entries are saved and put back at the end so later tests see the unaltered
  // tables.
  int savedParticle = particleSeqs[64][0], savedMessage = messageSeqs[10][2];
  int savedShard = particleSeqs[44][0];
  particleSeqs[64][0] = 4242;
  messageSeqs[10][2] = 5151;
  particleSeqs[44][0] = 6161;
  int text = SpawnParticle(0, 0, 0, 0, 0, 0, 0, 135);
  int shard = SpawnParticle(0, 0, 0, 0, 0, 0, 0, 44);
  int message = SpawnMessagePart();
  particlePool.slot[message].type = 241;
  particlePool.slot[message].sequence = 10;
  particlePool.slot[message].frame = 2;
  UpdateParticles();
  EXPECT_EQ(particlePool.slot[text].handle, 4242);
  EXPECT_EQ(particlePool.slot[shard].handle, 6161);
  EXPECT_EQ(particlePool.slot[message].handle, 5151);
  particleSeqs[64][0] = savedParticle;
  messageSeqs[10][2] = savedMessage;
  particleSeqs[44][0] = savedShard;
}

TEST_F(ParticleTest, RisingTextsRiseAfterASecond) {
  // A text gets no looks from SpawnParticle, so alpha is set by hand.
  int s = SpawnParticle(0, 0, 0, 100 * kPx, 0, 0, 0, 120);
  GameObject& p = particlePool.slot[s];
  p.alpha = 255;  // the spawner of a text sets its looks
  for (int u = 0; u < 60; ++u) UpdateParticles();
  EXPECT_EQ(p.y, 100 * kPx);
  EXPECT_EQ(p.alpha, 255);
  // On the 61st update the fade begins and yv is set to -32, but y changes only on the update
  // after that.
  UpdateParticles();
  EXPECT_EQ(p.alpha, 253);
  EXPECT_EQ(p.yv, -32);
  UpdateParticles();
  EXPECT_EQ(p.y, 100 * kPx - 32);
}

}  // namespace
