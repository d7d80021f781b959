// Stage 16's fliers: the beam gunship 190 with its guns 191, the spinner 192, the
// machine-gunner 193 and the rising gunship 200, placed as a walker places them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/extra1/ids.h"
#include "objects/bullets.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kInert = 100;  // a type without behaviour: the stand-in walker, a group member
constexpr int kWalkerSlot = 5;
constexpr int kGroundDepth = 1000 * kPx;

class Extra1FliersTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    Ship().x = 40 * kPx;
    Ship().y = 440 * kPx;
  }

  // A map-placed enemy as a walker leaves it: state 1 and its column.
  GameObject& Place(int slot, int type, int x, int spawner = -1) {
    GameObject& e = Enemy(slot);
    ClearSlot(enemyPool, slot);
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawner = spawner;
    return e;
  }

  // The walker of a deep layer, standing in for the controller that walks it.
  GameObject& PlaceWalker(int yv, int depth = kGroundDepth) {
    GameObject& w = PlaceActive(kWalkerSlot, kInert, 0, -752 * kPx, 1);
    w.z = playZ + depth;
    w.yv = yv;
    return w;
  }

  // The bullets fired since the last call (waiting ones included); the pool is emptied.
  std::vector<GameObject> TakeBullets() {
    std::vector<GameObject> out;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      if (bulletPool.slot[i].state == 0) continue;
      out.push_back(bulletPool.slot[i]);
      bulletPool.slot[i].state = 0;
    }
    return out;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  int InUse() {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) n += Enemy(i).state != 0 && Enemy(i).type != kInert;
    return n;
  }
};

// Bullet angles relative to a heading, folded into -512..511.
int Offset(int angle, int heading) {
  int d = WrapAngle(angle - heading);
  return d >= 512 ? d - 1024 : d;
}

// ---- entry ---------------------------------------------------------------------------------

// Active frames (counted from the first after set-up) in which shots cannot bring it down.
TEST_F(Extra1FliersTest, FliersCannotBeShotDownWhileTheyEnter) {
  struct Case {
    int type, first, last;
  } cases[] = {
      {kBeamGunship, 61, 120},  // it waits a second above the field, then drops in
      {kSpinner, 1, 60},
      {kMachineGunner, 1, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& e = Place(20, c.type, 0);
    UpdateEnemies();
    ASSERT_EQ(e.state, 2);
    int first = -1, last = -1;
    for (int frame = 1; frame <= 200; ++frame) {
      e.hp = 0;  // every shot so far taken
      UpdateEnemies();
      if (e.hp == e.hpMax) {
        if (first < 0) first = frame;
        last = frame;
      }
    }
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
}

// ---- 190 with its beam guns 191 --------------------------------------------------------------

TEST_F(Extra1FliersTest, GunshipCarriesItsTwoGunsOnItsFlanks) {
  GameObject& g = Place(20, kBeamGunship, 60 * kPx);
  UpdateEnemies();
  ASSERT_EQ(g.state, 2);
  EXPECT_EQ(g.y, -192 * kPx);
  EXPECT_EQ(g.offX, 60 * kPx);
  EXPECT_GE(g.z, playZ + 64);
  EXPECT_LT(g.z, playZ + 128);
  Run(200);  // well into its attack, turned toward the ship
  for (int k = 0; k < 2; ++k) {
    const int gun = LivePart(20, k);
    ASSERT_GE(gun, 0) << k;
    const GameObject& e = Enemy(gun);
    EXPECT_EQ(e.type, kBeamGunshipGun);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.serial, g.serial);
    const Point at = PointFrom(g.x, g.y, 150, WrapAngle(g.angle + (2 * k - 1) * 219));
    EXPECT_EQ(e.x, at.x) << k;
    EXPECT_EQ(e.y, at.y) << k;
    EXPECT_EQ(e.z, g.z - 1);
    EXPECT_EQ(e.angle, g.angle);
    EXPECT_EQ(e.drawAngle, WrapAngle(g.angle + 256));
  }
}

TEST_F(Extra1FliersTest, EachGunBurnsOneBeamEveryFourthFrameOfItsCountFrom301To479) {
  Place(20, kBeamGunship, 0);
  UpdateEnemies();
  const int guns[2] = {LivePart(20, 0), LivePart(20, 1)};
  std::vector<int> beamsAt[2];
  for (int frame = 0; frame < 700 && Enemy(20).state == 2; ++frame) {
    UpdateEnemies();
    for (const GameObject& b : TakeBullets()) {
      if (b.type != kBulletBeam) continue;
      for (int k = 0; k < 2; ++k) {
        if (b.parent != guns[k]) continue;
        const GameObject& gun = Enemy(guns[k]);
        beamsAt[k].push_back(gun.counterA);
        // It grows from the gun's muzzle, 64 px ahead, which the beam reads back.
        const Point muzzle = PointFrom(gun.x, gun.y, 64, gun.angle);
        EXPECT_EQ(b.x, muzzle.x);
        EXPECT_EQ(gun.histX[0], muzzle.x);
        EXPECT_EQ(gun.histY[0], muzzle.y);
        EXPECT_EQ(b.speed, 12);
        EXPECT_EQ(b.angle, gun.angle);
      }
    }
  }
  std::vector<int> expected;
  for (int c = 304; c < 480; c += 4) expected.push_back(c);
  EXPECT_EQ(beamsAt[0], expected);
  EXPECT_EQ(beamsAt[1], expected);
}

TEST_F(Extra1FliersTest, GunshipFansFiveBulletsEveryFourthValueFrom64To104OfEachCycle) {
  GameObject& g = Place(20, kBeamGunship, 0);
  UpdateEnemies();
  std::vector<int> volleysAt;
  for (int frame = 0; frame < 700 && g.state == 2; ++frame) {
    UpdateEnemies();
    std::vector<GameObject> fan;
    for (const GameObject& b : TakeBullets())
      if (b.type == 1) fan.push_back(b);
    if (fan.empty()) continue;
    volleysAt.push_back(g.counterA);
    ASSERT_EQ(fan.size(), 5u);
    const int offsets[5] = {-192, -96, 0, 96, 192};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Offset(fan[i].angle, g.angle), offsets[i]);
      EXPECT_EQ(fan[i].speed, 96);
    }
  }
  // Two cycles of 256 in its 480 frames of attack.
  std::vector<int> expected;
  for (int cycle = 0; cycle < 2; ++cycle)
    for (int c = 64; c <= 104; c += 4) expected.push_back(c);
  EXPECT_EQ(volleysAt, expected);
}

TEST_F(Extra1FliersTest, GunshipClimbsAwayNoseFirstAndTakesItsGunsAlong) {
  GameObject& g = Place(20, kBeamGunship, 0);
  UpdateEnemies();
  const int gun = LivePart(20, 0);
  const int score0 = score;
  int frames = 0;
  while (g.state == 2 && frames < 2000) {
    UpdateEnemies();
    ++frames;
    if (g.state == 2 && g.mode == 3) {
      EXPECT_GE(g.y, -300 * kPx);
    }
  }
  EXPECT_EQ(g.state, 0);
  EXPECT_EQ(Enemy(gun).state, 0);
  EXPECT_EQ(InUse(), 0);
  EXPECT_EQ(score, score0);
  EXPECT_EQ(g.angle, 768);
}

TEST_F(Extra1FliersTest, AGunShotOffAloneLeavesTheGunshipFlying) {
  GameObject& g = Place(20, kBeamGunship, 0);
  UpdateEnemies();
  Run(150);
  const int gun = LivePart(20, 1), other = LivePart(20, 0);
  Enemy(gun).state = 3;  // shot down
  Run(80);
  EXPECT_EQ(Enemy(gun).state, 0);
  EXPECT_EQ(g.state, 2);
  EXPECT_EQ(Enemy(other).state, 2);
}

// ---- kind-1 deaths ---------------------------------------------------------------------------

// Shot down, each breaks up its whole group at once — the gunship its guns, every one of
// them any other member — and the group is gone when the last burst is over.
TEST_F(Extra1FliersTest, AKindOneDeathRetiresTheWholeGroupAtOnceAndFreesIt) {
  for (int type : {kBeamGunship, kSpinner, kMachineGunner, kRisingGunship}) {
    SCOPED_TRACE(type);
    ClearAllPools();
    PlaceShipAndOptions();
    PlaceWalker(448);
    GameObject& e = Place(20, type, 0, kWalkerSlot);
    UpdateEnemies();
    Run(30);
    GameObject& member = PlaceActive(60, kInert, 0, 0);
    member.serial = e.serial;
    member.power = 500;
    std::vector<int> group{20, 60};
    for (int k = 0; k < 2; ++k)
      if (LivePart(20, k) >= 0) group.push_back(LivePart(20, k));
    e.state = 3;
    e.counterC = 0;
    UpdateEnemies();
    for (int s : group) EXPECT_EQ(Enemy(s).state, 3) << s;
    EXPECT_EQ(member.power, 0);  // retired: nothing paid for it
    Run(125);
    for (int s : group) EXPECT_EQ(Enemy(s).state, 0) << s;
  }
}

// ---- 192, the spinner --------------------------------------------------------------------------

TEST_F(Extra1FliersTest, SpinnerComesInFromTheFarSideSpinningTheWayItCrosses) {
  struct Case {
    int column, startX, spin;  // spin: change of angle per frame
  } cases[] = {{-200 * kPx, 320 * kPx, 16}, {0, 320 * kPx, 16}, {200 * kPx, -320 * kPx, -16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& e = Place(20, kSpinner, c.column);
    UpdateEnemies();
    EXPECT_EQ(e.x, c.startX);
    EXPECT_EQ(e.y, 64 * kPx);
    EXPECT_EQ(e.offX, c.column);
    const int a0 = e.angle;
    UpdateEnemies();
    EXPECT_EQ(e.angle, WrapAngle(a0 + c.spin));
    EXPECT_EQ(e.drawAngle, WrapAngle(e.angle + 256));
    Run(180);
    EXPECT_NEAR(e.x, c.column, 40 * kPx);  // swinging about its column as it starts to fire
  }
}

TEST_F(Extra1FliersTest, SpinnerSpraysTwoMirroredStreamsThatSweepRound) {
  GameObject& e = Place(20, kSpinner, 0);
  UpdateEnemies();
  std::vector<int> sweep;
  for (int frame = 0; frame < 800 && e.state == 2; ++frame) {
    UpdateEnemies();
    const std::vector<GameObject> v = TakeBullets();
    if (v.empty()) continue;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(e.counterA % 64, 0);
    for (int i = 0; i < 8; i += 2) {
      EXPECT_EQ(v[i].wt, i);  // four bursts two frames apart
      EXPECT_EQ(v[i + 1].wt, i);
      EXPECT_EQ(v[i].type, 5);
      EXPECT_EQ(v[i].speed, 96);
      // Mirrored about straight up.
      EXPECT_EQ(WrapAngle(v[i].angle - 768), WrapAngle(768 - v[i + 1].angle));
      EXPECT_EQ(v[i].angle, v[0].angle);
    }
    sweep.push_back(WrapAngle(v[0].angle - 768));
  }
  // One volley every 16 frames of its 480, each a sixteenth of a turn further round.
  ASSERT_EQ(sweep.size(), 30u);
  for (size_t i = 1; i < sweep.size(); ++i) EXPECT_EQ(WrapAngle(sweep[i] - sweep[i - 1]), 64);
}

// ---- 193, the machine-gunner -------------------------------------------------------------------

TEST_F(Extra1FliersTest, MachineGunnerFiresScatteredBurstsAtTheShipEachBulletFaster) {
  GameObject& e = Place(20, kMachineGunner, -80 * kPx);
  UpdateEnemies();
  EXPECT_EQ(e.y, -128 * kPx);
  std::vector<int> firedAt;
  for (int frame = 0; frame < 600 && e.state == 2; ++frame) {
    const int cursor = randomCursor;
    UpdateEnemies();
    const std::vector<GameObject> v = TakeBullets();
    if (v.empty()) continue;
    ASSERT_EQ(v.size(), 1u);
    const GameObject& b = v[0];
    const int c = e.counterA % 128;
    firedAt.push_back(c);
    EXPECT_EQ(b.type, 3);
    EXPECT_EQ(b.speed, 72 + (e.counterA % 64) / 2);
    EXPECT_EQ(b.angle, AngleTo(Ship().x, Ship().y, e.x - e.xv, e.y - e.yv));
    // Scattered around where it was when it fired, y from the first draw, x from the second.
    EXPECT_EQ(b.y, e.y - e.yv + (randomTable[(cursor + 1) % 1024] % 50 - 25) * kPx);
    EXPECT_EQ(b.x, e.x - e.xv + (randomTable[(cursor + 2) % 1024] % 50 - 25) * kPx);
  }
  // Bursts of 27 bullets, at 65..91 of every 128 frames: three in its 360.
  std::vector<int> expected;
  for (int burst = 0; burst < 3; ++burst)
    for (int c = 65; c < 92; ++c) expected.push_back(c);
  EXPECT_EQ(firedAt, expected);
}

TEST_F(Extra1FliersTest, SpinnerAndMachineGunnerClimbAwayWithoutReward) {
  for (int type : {kSpinner, kMachineGunner}) {
    SCOPED_TRACE(type);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& e = Place(20, type, 100 * kPx);
    UpdateEnemies();
    const int score0 = score;
    int frames = 0;
    while (e.state == 2 && frames < 2000) {
      UpdateEnemies();
      ++frames;
    }
    EXPECT_EQ(e.state, 0);
    EXPECT_LT(e.y, (boundTop - 256) * kPx);
    EXPECT_NEAR(e.x, 100 * kPx, 16 * kPx);  // home in its column
    EXPECT_EQ(score, score0);
  }
}

// ---- 200, the rising gunship -------------------------------------------------------------------

TEST_F(Extra1FliersTest, RisingGunshipScrollsInOnTheGroundThenRisesToJustBehindThePlane) {
  PlaceWalker(448);
  const double ds = DepthScaleAt(playZ + kGroundDepth - 8);
  GameObject& e = Place(20, kRisingGunship, int(120 * kPx * ds), kWalkerSlot);
  UpdateEnemies();
  ASSERT_EQ(e.state, 2);
  EXPECT_EQ(e.z, playZ + kGroundDepth - 8);
  EXPECT_EQ(e.y, int(ds * -208 * kPx));
  EXPECT_EQ(e.scale, int(ds * 65536));
  EXPECT_NEAR(e.offX, 120 * kPx, 2);  // the screen column it stands under
  // On the ground: scrolling with it, not to be shot, until it is 100 px into the field.
  int y = e.y;
  while (e.mode == 0) {
    e.hp = 0;
    UpdateEnemies();
    if (e.mode == 0) {
      EXPECT_EQ(e.y, y + 448);
      EXPECT_EQ(e.hp, e.hpMax);
      EXPECT_LE(ProjectY(e.y, e.z), 100);
    }
    y = e.y;
  }
  EXPECT_GT(ProjectY(e.y, e.z), 100);
  // Rising: never nearer than 1 px behind the plane, and there soon.
  int lowest = e.z;
  for (int frame = 0; frame < 300 && e.mode == 1; ++frame) {
    UpdateEnemies();
    if (e.z < lowest) lowest = e.z;
  }
  EXPECT_EQ(lowest, playZ + kPx);
  EXPECT_EQ(e.z, playZ + kPx);
  EXPECT_NEAR(e.x, 120 * kPx, 8 * kPx);  // in the column it stood under
  EXPECT_NEAR(e.scale, 65536, 1024);  // its natural size on the plane
}

TEST_F(Extra1FliersTest, RisingGunshipFiresOnlyFromThePlaneEvery24FramesFiveWayAndFourWayByTurns) {
  PlaceWalker(448, 200 * kPx);  // a shallow layer: it is soon up and firing
  GameObject& e = Place(20, kRisingGunship, 0, kWalkerSlot);
  UpdateEnemies();
  while (e.mode == 0) UpdateEnemies();
  std::vector<int> kinds;
  for (int frame = 0; frame < 400 && e.mode == 1; ++frame) {
    UpdateEnemies();
    const std::vector<GameObject> v = TakeBullets();
    if (v.empty()) continue;
    EXPECT_LT(e.z, playZ + 2 * kPx);
    EXPECT_EQ(e.counterA % 24, 0);
    const Point muzzle = PointFrom(e.x - e.xv, e.y - e.yv, 33, WrapAngle(e.angle + 349));
    const int aim = AngleTo(Ship().x, Ship().y, muzzle.x, muzzle.y);
    const bool five = v[0].type == 2;
    kinds.push_back(five ? 5 : 4);
    const std::vector<int> offsets =
        five ? std::vector<int>{-192, -96, 0, 96, 192} : std::vector<int>{-144, -48, 48, 144};
    ASSERT_EQ(v.size(), 3 * offsets.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].type, five ? 2 : 3);
      EXPECT_EQ(v[i].speed, 80);
      EXPECT_EQ(v[i].wt, int(i / offsets.size()) * 2);
      EXPECT_EQ(Offset(v[i].angle, aim), offsets[i % offsets.size()]);
    }
  }
  ASSERT_GE(kinds.size(), 10u);
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i], i % 2 == 0 ? 5 : 4) << i;
}

TEST_F(Extra1FliersTest, RisingGunshipClimbsAwayAfterItsAttackWithoutReward) {
  PlaceWalker(448);
  GameObject& e = Place(20, kRisingGunship, -60 * kPx, kWalkerSlot);
  UpdateEnemies();
  const int score0 = score;
  int frames = 0;
  while (e.state == 2 && frames < 3000) {
    UpdateEnemies();
    TakeBullets();
    ++frames;
  }
  EXPECT_EQ(e.state, 0);
  EXPECT_LT(e.y, (boundTop - 256) * kPx);
  EXPECT_EQ(score, score0);
}

}  // namespace
