// Boss 1130 of stage 17 and its area: the entrance on the controller's cue, the body's
// entrance and its square of way-points, the six turrets' two guns and their grace at the
// start of the fight, the turrets dying with the body, and the long death ending the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/extra2/ids.h"
#include "enemies/stage_script_fixture.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "shell/sound.h"

namespace {

constexpr int kTurrets = 6;

class Extra2BossTest : public StageScriptFixture<17> {
 protected:
  int Find(int type) {
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type) return i;
    return -1;
  }
  bool CaptionShowing(int type) {
    for (int i = 0; i < particlePool.capacity; ++i)
      if (particlePool.slot[i].state != 0 && particlePool.slot[i].type == type) return true;
    return false;
  }
  // The boss alone, set up, as its controller would spawn it.
  int PlaceBoss() {
    const int b = FindFreeSlot(enemyPool, 0);
    Enemy(b).state = 1;
    Enemy(b).type = kJuctabedldge;
    UpdateEnemies();
    return b;
  }
  std::vector<int> Turrets(int boss) {
    std::vector<int> t;
    for (int k = 0; k < kTurrets; ++k) t.push_back(Enemy(boss).children[k]);
    return t;
  }
  // Into the fight at once, held in the middle of the field so every gun is in view.
  void StartFightHeld(int b) {
    SetMode(Enemy(b), 1);
    Hold(b);
  }
  void Hold(int b) {
    GameObject& e = Enemy(b);
    e.offX = 0;
    e.y = Px(240);
    e.xv = e.yv = 0;
  }
};

// ---- the entrance ------------------------------------------------------------------------

TEST_F(Extra2BossTest, TheControllerShowsTheWarningCallsTheBossWithItsTuneThenItsName) {
  PlaceController(4);
  UpdateEnemies();  // its set-up; its wt counts from the next frame
  std::map<const char*, int> first;
  auto mark = [&](const char* what, bool now, int f) {
    if (now && !first.count(what)) first[what] = f;
  };
  for (int f = 1; f <= 700; ++f) {
    UpdateEnemies();
    UpdateParticles();
    mark("warning", CaptionShowing(240), f);
    mark("stripes", CaptionShowing(241), f);
    mark("name", CaptionShowing(242), f);
    mark("boss", Find(kJuctabedldge) >= 0, f);
    mark("tune", musicHandle >= 0, f);
  }
  EXPECT_EQ(first["warning"], 60);
  EXPECT_EQ(first["stripes"], 480);
  EXPECT_EQ(first["tune"], 480);
  EXPECT_EQ(first["boss"], 480);
  EXPECT_EQ(first["name"], 540);
  // Its tune plays on at full volume: the stage tune's fade is over before it comes.
  EXPECT_GE(musicHandle, 0);
  EXPECT_EQ(musicFade, 255 * 8);
}

TEST_F(Extra2BossTest, TheBodyEntersUntouchableForThreeHundredSixtyFramesThenFights) {
  const int b = PlaceBoss();
  GameObject& e = Enemy(b);
  EXPECT_EQ(e.hpMax, 10000);
  EXPECT_EQ(e.y, Px(-256));
  EXPECT_EQ(e.z, playZ + Px(1));
  EXPECT_EQ(e.serial, enemyPool.nextSerial);
  int fightFrom = -1;
  for (int f = 1; f <= 400 && fightFrom < 0; ++f) {
    e.hp -= 500;
    UpdateEnemies();
    if (e.mode == 0) { EXPECT_EQ(e.hp, e.hpMax) << f; }
    if (e.mode == 1) fightFrom = f;
  }
  EXPECT_EQ(fightFrom, 360);
  // It has come down into the field and is climbing back toward the top edge.
  EXPECT_GT(e.y, Px(-200));
  EXPECT_LT(e.yv, 0);
  e.hp -= 500;
  UpdateEnemies();
  EXPECT_EQ(e.hp, e.hpMax - 500);
}

struct WayPoint {
  int x, y;  // px; x 9999: the ship's x
};

TEST_F(Extra2BossTest, TheFightSweepsFiveWayPointsInTurnAndTakesTheNextEvery240Frames) {
  const WayPoint points[] = {{160, -64}, {192, 544}, {-192, 544}, {-160, -64}, {9999, 64}};
  const int b = PlaceBoss();
  GameObject& e = Enemy(b);
  SetMode(e, 1);
  e.offX = 0;
  e.y = Px(100);
  Ship().x = Px(-60);
  for (int lap = 0; lap < 2; ++lap) {
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(::testing::Message() << "lap " << lap << " way-point " << k);
      const int tx = points[k].x == 9999 ? Ship().x : Px(points[k].x);
      const int ty = Px(points[k].y);
      const double before = std::hypot(double(e.x - tx), double(e.y - ty));
      for (int f = 0; f < 240; ++f) {
        UpdateEnemies();
        // The next point is taken on the 240th frame, not before.
        if (f < 239) { EXPECT_EQ(e.paramA, k) << f; }
      }
      EXPECT_EQ(e.paramA, (k + 1) % 5);
      const double after = std::hypot(double(e.x - tx), double(e.y - ty));
      EXPECT_LT(after, before * 0.5);
    }
  }
}

TEST_F(Extra2BossTest, TheHullHumsAroundThePointItSteers) {
  const int b = PlaceBoss();
  GameObject& e = Enemy(b);
  std::set<int> offsets;
  for (int f = 0; f < 24; ++f) {
    UpdateEnemies();
    offsets.insert(e.x - e.offX);
  }
  EXPECT_EQ(offsets, (std::set<int>{-2048, 0, 2048}));
}

// ---- the turrets -------------------------------------------------------------------------

struct Volley {
  int frame;
  int count;
  std::vector<int> angles;  // relative to the turret's heading
  int type, speed;
};

TEST_F(Extra2BossTest, FanTurretsFireFivesEvery240FramesAndGunTurretsSingleShotsInBursts) {
  const int b = PlaceBoss();
  StartFightHeld(b);
  const std::vector<int> turrets = Turrets(b);
  std::map<int, std::vector<Volley>> volleys;  // by turret
  for (int f = 1; f <= 1440; ++f) {
    std::vector<bool> wasFree(bulletPool.capacity);
    for (int i = 0; i < bulletPool.capacity; ++i) wasFree[i] = bulletPool.slot[i].state == 0;
    Hold(b);
    UpdateEnemies();
    for (int i = 0; i < bulletPool.capacity; ++i) {
      const GameObject& s = bulletPool.slot[i];
      if (!wasFree[i] || s.state == 0 || (s.type != 3 && s.type != 4)) continue;
      for (int t : turrets) {
        const GameObject& g = Enemy(t);
        if (s.x != g.targetX || s.y != g.targetY) continue;
        std::vector<Volley>& v = volleys[t];
        if (v.empty() || v.back().frame != f) v.push_back({f, 0, {}, s.type, s.speed});
        v.back().count += 1;
        v.back().angles.push_back(AngleDelta(s.angle, g.angle));
      }
    }
    // Seen, the bullets go: the pool would fill up with bullets that never fly.
    for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
  }
  for (int t : turrets) {
    SCOPED_TRACE(::testing::Message() << "turret part " << Enemy(t).auxG);
    const std::vector<Volley>& v = volleys[t];
    ASSERT_GE(v.size(), 4u);
    if (Enemy(t).paramA == 1) {
      for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].type, 3);
        EXPECT_EQ(v[i].speed, 40);
        EXPECT_EQ(v[i].angles, (std::vector<int>{-128, -64, 0, 64, 128}));
        if (i > 0) { EXPECT_EQ(v[i].frame - v[i - 1].frame, 240); }
      }
    } else {
      ASSERT_EQ(Enemy(t).paramA, 2);
      int pauses = 0;
      for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].type, 4);
        EXPECT_EQ(v[i].speed, 48);
        EXPECT_EQ(v[i].angles, (std::vector<int>{0}));
        if (i == 0) continue;
        const int gap = v[i].frame - v[i - 1].frame;
        EXPECT_EQ(gap % 24, 0) << gap;
        pauses += gap > 24;
      }
      EXPECT_GT(pauses, 0);  // bursts, not a steady stream
    }
  }
  // Three turrets of each gun; the fan turrets take turns rather than firing as one.
  int fans = 0;
  std::set<int> fanFrames;
  for (int t : turrets) {
    if (Enemy(t).paramA != 1) continue;
    fans += 1;
    fanFrames.insert(volleys[t].front().frame);
  }
  EXPECT_EQ(fans, 3);
  EXPECT_EQ(fanFrames.size(), 3u);
}

TEST_F(Extra2BossTest, TurretsCannotBeHurtBeforeTheFightNorInItsFirst119Frames) {
  const int b = PlaceBoss();
  const std::vector<int> turrets = Turrets(b);
  for (int t : turrets) ASSERT_EQ(Enemy(t).type, kJuctabedldgeTurret);
  // The entrance: the guns are out but cannot be hurt.
  for (int f = 0; f < 100; ++f) {
    for (int t : turrets) Enemy(t).hp -= 10;
    UpdateEnemies();
    for (int t : turrets) {
      EXPECT_EQ(Enemy(t).hp, Enemy(t).hpMax);
      EXPECT_EQ(Enemy(t).frame, 1);
    }
  }
  StartFightHeld(b);
  for (int f = 1; f <= 130; ++f) {
    for (int t : turrets) Enemy(t).hp -= 10;
    Hold(b);
    UpdateEnemies();
    for (int t : turrets) {
      if (f < 120) {
        EXPECT_EQ(Enemy(t).hp, Enemy(t).hpMax) << f;
      } else {
        EXPECT_LT(Enemy(t).hp, Enemy(t).hpMax) << f;
      }
    }
  }
}

TEST_F(Extra2BossTest, TurretsTurnTowardTheShipByFourAtMostAndSitOnTheDeck) {
  const int b = PlaceBoss();
  StartFightHeld(b);
  Ship().x = Px(-200);
  Ship().y = Px(440);
  const std::vector<int> turrets = Turrets(b);
  std::vector<int> last;
  for (int t : turrets) last.push_back(Enemy(t).angle);
  for (int f = 0; f < 200; ++f) {
    Hold(b);
    UpdateEnemies();
    for (size_t i = 0; i < turrets.size(); ++i) {
      const GameObject& t = Enemy(turrets[i]);
      EXPECT_LE(std::abs(AngleDelta(t.angle, last[i])), 4);
      EXPECT_EQ(t.drawAngle, t.angle);
      last[i] = t.angle;
      const double d = std::hypot(double(t.x - Enemy(b).x), double(t.y - Enemy(b).y)) / 1024;
      EXPECT_NEAR(d, t.offY, t.offY * 0.02);  // the tables' steps
    }
  }
  // By now each one looks at the ship.
  for (int t : turrets) EXPECT_LE(std::abs(AngleDelta(AngleToPlayer(t), Enemy(t).angle)), 4);
}

// ---- its death ---------------------------------------------------------------------------

TEST_F(Extra2BossTest, EveryTurretDiesWithTheBodyAndTheLongDeathEndsTheStage) {
  const int b = PlaceBoss();
  StartFightHeld(b);
  for (int f = 0; f < 200; ++f) {
    Hold(b);
    UpdateEnemies();
  }
  const std::vector<int> turrets = Turrets(b);
  Enemy(turrets[0]).state = 3;  // one already shot down
  Enemy(b).state = 3;
  UpdateEnemies();
  for (int t : turrets) EXPECT_EQ(Enemy(t).state, 3) << t;
  std::set<int> shakes;
  int calls = 1;
  for (; calls < 2000 && stagePhase == 0; ++calls) {
    UpdateEnemies();
    if (calls == 100) {
      for (int t : turrets) EXPECT_EQ(Enemy(t).state, 0) << t;
    }
    const GameObject& e = Enemy(b);
    if (e.state == 3 && e.mode > 2) shakes.insert(e.x - e.offX);
  }
  // The death takes its 1043 frames, then the stage is over.
  EXPECT_EQ(calls, 1043);
  EXPECT_EQ(stagePhase, 255);
  EXPECT_EQ(Enemy(b).state, 0);
  EXPECT_EQ(shakes, (std::set<int>{-3072, 0, 3072}));
}

}  // namespace
