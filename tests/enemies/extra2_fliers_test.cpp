// The armada's fliers: the swarm 230 with its swarmers 231, the circling flier 237, the
// twin-gun spinner 238, the descending fortress 239 and the waypoint flier 241.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/extra2/ids.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kInert = 100;  // a type without behaviour: a stand-in walker or controller

// Each helper drives whole frames through UpdateEnemies and then reads the enemy or bullet pools
// back, so every expectation below is a state observed between frames.
class Extra2FliersTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    invincibleTimer = 1 << 20;  // the divers pass where the ship sits
    // The ship's place is fixed so aimed results repeat; a test that needs the ship elsewhere
    // moves it after SetUp, as the spinner test does.
    Ship().x = 0;
    Ship().y = 440 * kPx;
  }

  // A map-placed enemy as a walker leaves it: state 1, its column.
  GameObject& Place(int slot, int type, int x, int spawner = -1) {
    GameObject& e = Enemy(slot);
    // Clearing first matters because the looping tests reuse slot 20, and fields left from the
    // previous case would otherwise carry over into the new enemy.
    ClearSlot(enemyPool, slot);
    // State 1 is the not-yet-set-up state: the next UpdateEnemies moves a working enemy to state
    // 2, which the tests assert straight after.
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawner = spawner;
    return e;
  }

  // Slots come back in ascending index order; the swarm test relies on that order matching each
  // swarmer's auxG.
  std::vector<int> SlotsOf(int type) {
    std::vector<int> s;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state != 0 && Enemy(i).type == type) s.push_back(i);
    return s;
  }

  // Pointers come back in slot order, so after ClearBullets the first shots of a volley are b[0],
  // b[1] and so on in the order the tests index them.
  std::vector<const GameObject*> Bullets() {
    std::vector<const GameObject*> b;
    for (int i = 0; i < bulletPool.capacity; ++i)
      if (bulletPool.slot[i].state != 0) b.push_back(&bulletPool.slot[i]);
    return b;
  }

  // Emptying the pool makes the next volley's shots the only live bullets, so their count and
  // order can be checked exactly.
  void ClearBullets() {
    for (int i = 0; i < bulletPool.capacity; ++i) ClearSlot(bulletPool, i);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  // Runs until the next frame on which bullets are fired; the frame's counterA, or -1.
  int RunToVolley(GameObject& e, int limit = 2000) {
    for (int i = 0; i < limit && e.state == 2; ++i) {
      const size_t before = Bullets().size();
      UpdateEnemies();
      if (Bullets().size() > before) return e.counterA;
    }
    return -1;
  }

  // Runs until the enemy's slot is free; the frames it took, or -1 past the limit.
  int RunUntilFree(const GameObject& e, int limit) {
    for (int i = 1; i <= limit; ++i) {
      UpdateEnemies();
      if (e.state == 0) return i;
    }
    return -1;
  }
};

// ---- 230, 231: the swarm -----------------------------------------------------------------

TEST_F(Extra2FliersTest, SwarmLetsNineSwarmersGoOnItsFirstFrameAndIsGoneOnTheNext) {
  GameObject& w = PlaceActive(5, kInert, 0, 0, 1);
  w.z = playZ + 600 * kPx;  // a deep walker: the mark lies under its column at that depth
  const double ds = DepthScaleAt(w.z);
  GameObject& s = Place(20, kSwarmEmitter, int(-100 * kPx * ds), 5);
  s.y = 0;
  const int cursor = randomCursor;
  UpdateEnemies();
  EXPECT_EQ(s.state, 3);
  const std::vector<int> swarmers = SlotsOf(kSwarmer);
  ASSERT_EQ(swarmers.size(), 9u);
  std::set<int> serials;
  int carrying = 0;
  for (size_t k = 0; k < swarmers.size(); ++k) {
    const GameObject& e = Enemy(swarmers[k]);
    SCOPED_TRACE(k);
    EXPECT_EQ(e.state, 2);  // set up in the same frame, after the mark
    EXPECT_EQ(e.auxG, int(k));
    EXPECT_EQ(Enemy(20).children[k], 0);  // released, not hung on the mark
    serials.insert(e.serial);
    carrying += e.drops[2];
    EXPECT_EQ(e.drops[2], k % 2 == 0 ? 1 : 0);
    EXPECT_EQ(e.hp, 30);
    EXPECT_EQ(e.hitClass, 8);
    EXPECT_EQ(e.pushBack, 64);
    EXPECT_EQ(e.speed, 64);
    // The heading is 232 plus a draw below 48, so it lies in [232, 280), close to 256, the
    // straight-down heading.
    EXPECT_GE(e.angle, 232);
    EXPECT_LT(e.angle, 280);
    EXPECT_GE(e.z, playZ + kPx);
    EXPECT_LT(e.z, playZ + kPx + 64);
    // Within 128 px of the column's top, moved up by 128 px.
    const int dx = e.x / kPx + 100, dy = e.y / kPx + 128;
    // The bound is 129 squared rather than 128 squared, which leaves one px for the truncation in
    // e.x / kPx.
    EXPECT_LE(dx * dx + dy * dy, 129 * 129);
  }
  EXPECT_EQ(serials.size(), 9u);  // a group each
  EXPECT_EQ(carrying, 5);
  // The first swarmer's draws: bearing, distance, depth, heading.
  const GameObject& first = Enemy(swarmers[0]);
  // The bearing is a full turn of 1024 units, and the distance is below 128 before the factor of
  // 8.
  const int a = randomTable[(cursor + 1) % 1024] % 1024;
  const int d = randomTable[(cursor + 2) % 1024] % 128;
  EXPECT_EQ(first.x, int(s.x / ds) + cosTable[a] * d * 8);
  EXPECT_EQ(first.y, sinTable[a] * d * 8 - 128 * kPx);
  EXPECT_EQ(first.z, playZ + kPx + randomTable[(cursor + 3) % 1024] % 64);
  EXPECT_EQ(first.angle, 232 + randomTable[(cursor + 4) % 1024] % 48);
  UpdateEnemies();
  EXPECT_EQ(s.state, 0);
}

// The speed grows by 4 a frame from 64, and each step moves by the new speed: on frame 1 the speed
// is 68 and the x step is cosTable[angle] * 68 / 8.
TEST_F(Extra2FliersTest, SwarmersDiveFasterAndFasterAndAreFreedBelow512Px) {
  GameObject& s = Place(20, kSwarmEmitter, 0);
  UpdateEnemies();
  GameObject& e = Enemy(SlotsOf(kSwarmer)[0]);
  const int angle = e.angle;
  std::set<int> frames;
  for (int i = 1; i <= 20; ++i) {
    const int x0 = e.x, y0 = e.y;
    UpdateEnemies();
    EXPECT_EQ(e.speed, 64 + 4 * i);
    EXPECT_EQ(e.x - x0, cosTable[angle] * e.speed / 8);
    EXPECT_EQ(e.y - y0, sinTable[angle] * e.speed / 8);
    // The picture is drawn turned by angle - 256, so a swarmer heading 256, straight down, is
    // drawn unturned.
    EXPECT_EQ(e.drawAngle, WrapAngle(angle - 256));
    frames.insert(e.frame);
  }
  EXPECT_EQ(frames, (std::set<int>{0, 1}));
  EXPECT_EQ(s.state, 0);
  // The loop ends on whichever comes first, being freed or passing 512 px; the checks that follow
  // require both to hold.
  while (e.state == 2 && e.y <= 512 * kPx) {
    ASSERT_LE(e.speed, 512);
    UpdateEnemies();
  }
  EXPECT_GT(e.y, 512 * kPx);
  EXPECT_EQ(e.state, 0);
}

// ---- births --------------------------------------------------------------------------------

struct BirthCase {
  int type;
  int depthPx;    // its depth starts this far behind the ship's plane ...
  int depthDraw;  // ... plus a random number of units below this
  // The expected fall speed just after birth: the fortress enters at 768, an eighth of the 6144
  // used by the other two.
  int yv;
  int pushBack;
};

TEST_F(Extra2FliersTest, FliersEnterFromAboveTheirColumnAtTheirOwnDepth) {
  const BirthCase cases[] = {
      {kCirclingFlier, 16, 16, 6144, 16},
      {kTwinGunSpinner, 128, 16, 6144, 16},
      {kDescendingFortress, 512, 16, 768, 2},
  };
  for (const BirthCase& c : cases) {
    SCOPED_TRACE(c.type);
    GameObject& e = Place(20, c.type, -150 * kPx);
    const int cursor = randomCursor;
    UpdateEnemies();
    ASSERT_EQ(e.state, 2);
    EXPECT_EQ(e.y, -128 * kPx);
    EXPECT_EQ(e.x, -150 * kPx);
    EXPECT_EQ(e.offX, -150 * kPx + 1);
    // The depth is the case's base plus a draw below depthDraw, taken from the first random after
    // the cursor.
    EXPECT_EQ(e.z, playZ + c.depthPx * kPx + randomTable[(cursor + 1) % 1024] % c.depthDraw);
    EXPECT_EQ(e.angle, 256);
    EXPECT_EQ(e.yv, c.yv);
    EXPECT_EQ(e.xv, 0);
    EXPECT_EQ(e.pushBack, c.pushBack);
    EXPECT_EQ(e.drawKind, 1);
    EXPECT_GT(e.serial, 10);
    // The slot is freed so the next case starts from an empty slot 20.
    ClearSlot(enemyPool, 20);
  }
}

// ---- group rules and leaving ----------------------------------------------------------------

TEST_F(Extra2FliersTest, KindOneDeathsRetireTheRestOfTheGroupAtOnce) {
  struct Case {
    int type;
    bool retires;
  };
  for (const Case& c : {Case{kCirclingFlier, true}, Case{kTwinGunSpinner, true},
                        Case{kDescendingFortress, true}, Case{kWaypointFlier, false}}) {
    SCOPED_TRACE(c.type);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& e = Place(20, c.type, 40 * kPx);
    UpdateEnemies();
    // Giving the mate the dead flier's serial puts it in the same group; its power of 500 is there
    // to be seen reset to 0.
    GameObject& mate = PlaceActive(30, kInert, 0, 100 * kPx, 8);
    mate.serial = e.serial;
    mate.power = 500;
    // Setting state 3 kills the flier directly, without damage; the next frame applies or skips
    // the group rule.
    e.state = 3;
    UpdateEnemies();
    EXPECT_EQ(mate.state, c.retires ? 3 : 2);
    EXPECT_EQ(mate.power, c.retires ? 0 : 500);
  }
}

TEST_F(Extra2FliersTest, EachFlierClimbsAwayOverItsColumnAndIsFreedAboveTheTop) {
  struct Case {
    int type;
    int framesBeforeLeaving;
    // homePx is the column: the waypoint flier's part 2 gets (2 * 256 - 256) px, as the controller
    // test shows.
    int homePx;
  };
  // The spinner in the middle column does not spin, so it faces down as soon as it may.
  for (const Case& c : {Case{kCirclingFlier, 90 + 960, 200}, Case{kTwinGunSpinner, 91 + 360, 0},
                        Case{kWaypointFlier, 120 + 1800, 256}}) {
    SCOPED_TRACE(c.type);
    ClearAllPools();
    PlaceShipAndOptions();
    const int controller = 3;
    PlaceActive(controller, kInert, 0, 0, 1);
    GameObject& e = c.type == kWaypointFlier ? Enemy(SpawnPart(c.type, controller, 2))
                                             : Place(20, c.type, c.homePx * kPx);
    UpdateEnemies();
    // It runs one frame short of the stay and then one more, so the switch from mode 1 to mode 2
    // is seen on its exact frame.
    Run(c.framesBeforeLeaving - 1);
    EXPECT_EQ(e.mode, 1);
    UpdateEnemies();
    EXPECT_EQ(e.mode, 2);
    const int frames = RunUntilFree(e, 2000);
    EXPECT_GT(frames, 0);
    EXPECT_LT(e.y, (boundTop - 256) * kPx);
    EXPECT_NEAR(e.x, c.homePx * kPx, 64 * kPx);  // back over its column
  }
}

// ---- 237, the circling flier ---------------------------------------------------------------

TEST_F(Extra2FliersTest, CirclingFlierChasesAPointRoundItsEllipseAndFiresFromBelowItsBelly) {
  struct Case {
    // dir is the side of the screen the column lies on, which the flier keeps in auxD.
    int x, dir;
  };
  for (const Case& c : {Case{-200 * kPx, -1}, Case{200 * kPx, 1}}) {
    SCOPED_TRACE(c.x);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& e = Place(20, kCirclingFlier, c.x);
    UpdateEnemies();
    EXPECT_EQ(e.auxD, c.dir);
    Run(90);
    ASSERT_EQ(e.mode, 1);
    for (int i = 0; i < 200; ++i) {
      const int speed = e.speed;
      UpdateEnemies();
      ASSERT_EQ(e.mode, 1);
      // The chased point lies on an ellipse about (column, 128 px): 2048 units per cos unit across
      // and 768 per sin unit down, mirrored by dir.
      EXPECT_EQ(e.offX, c.x + c.dir * cosTable[e.paramA] * 2048);
      EXPECT_EQ(e.offY, 128 * kPx + sinTable[e.paramA] * 768);
      // The speed rises by 3 a frame and is held at 384.
      EXPECT_EQ(e.speed, speed + 3 > 384 ? 384 : speed + 3);
      EXPECT_EQ(e.drawAngle, 0);
    }
    // paramA starts at 128 and steps 8 a frame: 128 + 1600 = 1728, which wraps to 704.
    EXPECT_EQ(e.paramA, (128 + 8 * 200) % 1024);
    ClearBullets();
    // Volleys fired beside the screen are refused: take the first one that is seen.
    const int volley = RunToVolley(e);
    ASSERT_GT(volley, 200);
    // Volleys fall on counterA values that leave 60 modulo 80, which RunToVolley reports after the
    // frame that fired.
    EXPECT_EQ(volley % 80, 60);
    const std::vector<const GameObject*> b = Bullets();
    ASSERT_EQ(b.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(b[k]->type, 2);
      EXPECT_EQ(b[k]->speed, 64);
      // The three headings 112, 256 and 400 are 144 apart and centred on straight down.
      EXPECT_EQ(b[k]->angle, 112 + int(k) * 144);
      EXPECT_EQ(b[k]->x, e.x - e.xv);  // where it stood before this frame's move
      EXPECT_EQ(b[k]->y, e.y - e.yv + 48 * kPx);
    }
  }
}

// ---- 238, the twin-gun spinner -------------------------------------------------------------

TEST_F(Extra2FliersTest, TwinSpinnerAttacksOnlyOnceItHasComeRoundToFaceDown) {
  for (int x : {-200 * kPx, 0, 150 * kPx}) {
    SCOPED_TRACE(x);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& e = Place(20, kTwinGunSpinner, x);
    UpdateEnemies();
    int frames = 0;
    // The loop counts the frames spent in mode 0, that is, turning before the attack starts.
    while (e.mode == 0 && frames < 2000) {
      UpdateEnemies();
      ++frames;
    }
    EXPECT_GT(frames, 90);
    // When mode 0 ends, the heading lies within 32 units of straight down on either side.
    EXPECT_GT(e.angle, 224);
    EXPECT_LT(e.angle, 288);
    EXPECT_EQ(e.drawAngle, WrapAngle(e.angle - 256));
  }
}

TEST_F(Extra2FliersTest, TwinSpinnerFiresThreePairsOfParallelShotsFromItsTwoGuns) {
  Ship().x = 100 * kPx;
  GameObject& e = Place(20, kTwinGunSpinner, 0);
  UpdateEnemies();
  while (e.mode == 0) UpdateEnemies();
  std::vector<int> volleys;
  for (int i = 0; i < 3; ++i) {
    ClearBullets();
    volleys.push_back(RunToVolley(e));
    const std::vector<const GameObject*> b = Bullets();
    ASSERT_EQ(b.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      // side is -1 for the first shot and +1 for the second: the guns stand 61 * 8 units from the
      // centre at bearings of heading ∓ 100.
      const int side = 2 * k - 1;
      const int bearing = WrapAngle(e.angle + side * 100);
      EXPECT_EQ(b[k]->type, 2);
      EXPECT_EQ(b[k]->speed, 96);
      // Both shots fly along the spinner's own heading, so the pair is parallel rather than aimed.
      EXPECT_EQ(b[k]->angle, e.angle);
      EXPECT_EQ(b[k]->x, e.x - e.xv + cosTable[bearing] * 61 * 8);
      EXPECT_EQ(b[k]->y, e.y - e.yv + sinTable[bearing] * 61 * 8);
    }
  }
  // Three pairs come three frames apart, starting at counterA 63.
  EXPECT_EQ(volleys, (std::vector<int>{63, 66, 69}));
  EXPECT_LT(e.angle, 256);  // turning toward the ship on its right, one step a frame
}

// ---- 239, the descending fortress ----------------------------------------------------------

TEST_F(Extra2FliersTest, FortressLoosesThreeRingsOfEightEvery200FramesAndSinksOutAtTheBottom) {
  GameObject& e = Place(20, kDescendingFortress, 60 * kPx);
  UpdateEnemies();
  std::vector<int> volleys;
  for (int i = 0; i < 4; ++i) {
    ClearBullets();
    volleys.push_back(RunToVolley(e));
    const std::vector<const GameObject*> b = Bullets();
    ASSERT_EQ(b.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(b[k]->type, 3);
      EXPECT_EQ(b[k]->speed, 96);
      // Eight shots k * 128 apart make an even ring of the 1024-unit turn.
      EXPECT_EQ(b[k]->angle, int(k) * 128);
    }
  }
  // The fourth volley, at 263, is the next ring's first shot, 200 frames after the first at 63.
  EXPECT_EQ(volleys, (std::vector<int>{63, 66, 69, 263}));
  int frames = 0;
  while (e.state == 2 && frames < 5000) {
    // The fortress's animation frame stays below 4 all the way down.
    ASSERT_LT(e.frame, 4);
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(e.state, 0);
  // It is freed within a 2 px window just past boundBottom + 128 px.
  EXPECT_GT(e.y, (boundBottom + 128) * kPx);
  EXPECT_LE(e.y, (boundBottom + 130) * kPx);
}

TEST_F(Extra2FliersTest, FortressBurnsForTwoSecondsThrowingBurstsAndFadesAtTheEnd) {
  GameObject& e = Place(20, kDescendingFortress, 0);
  UpdateEnemies();
  Run(100);
  // Set after 100 active frames, this starts the dying sequence that the loop below follows frame
  // by frame.
  e.state = 3;
  int bursts = 0;
  // Type 13 particles are counted before and after each frame; a rise counts as a burst only on a
  // multiple of 16.
  for (int n = 1; n <= 121; ++n) {
    int before = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      before += particlePool.slot[i].state != 0 && particlePool.slot[i].type == 13;
    const int alpha = e.alpha;
    UpdateEnemies();
    int after = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      after += particlePool.slot[i].state != 0 && particlePool.slot[i].type == 13;
    if (n % 16 == 0 && after > before) ++bursts;
    if (n < 100) { EXPECT_EQ(e.alpha, alpha) << n; }
    // From dying frame 100 the alpha falls by 8 a frame, held at 0, and the slot is free by frame
    // 121.
    if (n >= 100 && n <= 116) { EXPECT_EQ(e.alpha, alpha > 8 ? alpha - 8 : 0) << n; }
  }
  EXPECT_EQ(bursts, 7);  // dying frames 16, 32, .., 112
  EXPECT_EQ(e.state, 0);
}

// ---- 241, the waypoint flier ---------------------------------------------------------------

TEST_F(Extra2FliersTest, WaypointFliersReleasedByTheControllerTakeTheirColumnFromThePartNumber) {
  const int controller = 3;
  GameObject& c = PlaceActive(controller, kInert, 0, 0, 1);
  // The controller is given serial 44 so that each released flier can be seen to have a serial of
  // its own.
  c.serial = 44;
  int slots[3];
  for (int part = 0; part < 3; ++part) slots[part] = SpawnPart(kWaypointFlier, controller, part);
  UpdateEnemies();
  std::set<int> serials;
  for (int part = 0; part < 3; ++part) {
    const GameObject& e = Enemy(slots[part]);
    SCOPED_TRACE(part);
    EXPECT_EQ(e.state, 2);
    // The part number picks the column: parts 0, 1 and 2 go to -256, 0 and 256 px.
    EXPECT_EQ(e.x, (part * 256 - 256) * kPx);
    EXPECT_EQ(e.y, -128 * kPx);
    EXPECT_GE(e.z, playZ + kPx);
    EXPECT_LT(e.z, playZ + kPx + 64);
    EXPECT_EQ(e.hp, 2000);
    EXPECT_EQ(e.hitW, 48);
    EXPECT_EQ(e.hitH, 32);
    EXPECT_NE(e.serial, 44);  // an enemy of its own, not a part of the controller
    EXPECT_EQ(c.children[part], 0);
    serials.insert(e.serial);
  }
  EXPECT_EQ(serials.size(), 3u);
}

TEST_F(Extra2FliersTest, WaypointFlierRunsItsCourseAndAfterWaypoint11StartsAgainAt0) {
  GameObject& e = Enemy(SpawnPart(kWaypointFlier, 3, 1));
  UpdateEnemies();
  Run(120);
  ASSERT_EQ(e.mode, 1);
  // The waypoints are in px; the flier heads for entry paramA and moves on to the next entry once
  // within 8 px of it.
  const int course[12][2] = {{-42, 32},  {-42, 128}, {-126, 128}, {-126, 32},
                             {-210, 32}, {-210, 224}, {42, 224},  {42, 128},
                             {126, 128}, {126, 224}, {210, 224},  {210, 32}};
  // The whole course once, in order, each waypoint within 8 px.
  std::vector<int> reached;
  int last = e.paramA;
  // Thirteen departures cover all twelve waypoints and then the wrap from 11 back to 0.
  for (int i = 0; i < 1500 && reached.size() < 13; ++i) {
    UpdateEnemies();
    if (e.paramA != last) {
      // Within 8 px of it when it moved on (before this frame's move).
      const int dx = (e.x - e.xv) / kPx - course[last][0], dy = (e.y - e.yv) / kPx - course[last][1];
      EXPECT_LT(dx * dx + dy * dy, 64) << last;
      reached.push_back(last);
      last = e.paramA;
    }
  }
  ASSERT_EQ(reached.size(), 13u);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(reached[k], k % 12);
  // Right at waypoint 11 it turns for waypoint 0 at the course speed.
  e.paramA = 11;
  e.x = 210 * kPx;
  e.y = 32 * kPx + 300;
  UpdateEnemies();
  EXPECT_EQ(e.paramA, 0);
  // AngleTo takes the target first and the present position second, as in the tank's aimed shot.
  const int heading = AngleTo(-42 * kPx, 32 * kPx, 210 * kPx, 32 * kPx + 300);
  // The new velocity is the course speed of 480 units split by the heading, each part divided by
  // 8.
  EXPECT_EQ(e.xv, cosTable[heading] * 480 / 8);
  EXPECT_EQ(e.yv, sinTable[heading] * 480 / 8);
}

TEST_F(Extra2FliersTest, WaypointFlierDropsTwoShotsFromUnderItsWingsEvery64Frames) {
  GameObject& e = Enemy(SpawnPart(kWaypointFlier, 3, 0));
  UpdateEnemies();
  Run(120);
  ClearBullets();
  ASSERT_EQ(RunToVolley(e), 60);
  std::vector<const GameObject*> b = Bullets();
  ASSERT_EQ(b.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(b[k]->type, 2);
    EXPECT_EQ(b[k]->speed, 64);
    EXPECT_EQ(b[k]->angle, 256);
    // The shots leave 24 px either side of the centre and 60 px below it, from the position before
    // the move, heading 256, straight down.
    EXPECT_EQ(b[k]->x, e.x - e.xv + (2 * k - 1) * 24 * kPx);
    EXPECT_EQ(b[k]->y, e.y - e.yv + 60 * kPx);
  }
  ClearBullets();
  EXPECT_EQ(RunToVolley(e), 124);
}

}  // namespace
