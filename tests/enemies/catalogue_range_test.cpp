// The catalogue's types that no stage places are built, and the test range shows every one
// of them: left alone with a ship that stands still, the range's catalogue round brings each
// into play within a bounded number of frames, the visible ones inside the view.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>

#include "enemies/behaviour_table.h"
#include "enemies/enemy_fixture.h"
#include "enemies/test_range.h"

namespace {

const int kCatalogueTypes[] = {42, 43, 44, 45, 46, 47, 48, 133, 134, 2900, 2901, 2902,
                               2903, 2904, 2905, 2906, 2907, 3000};
// Objects the player never sees on their own: the walker, the owners of groups of
// pictures and the depth object (whose light is what shows).
const std::set<int> kInvisible = {2900, 2901, 2902, 2906, 2907, 3000};

// A round is at most: the heavy carrier's whole stay, the shrapnel turret's, the props'.
constexpr int kBound = kCatalogueStartFrame + 3600 + 2700 + 960;

TEST(CatalogueTypesTest, EveryOneHasABehaviour) {
  EXPECT_EQ(CheckEnemyBehaviourTable(), 0);
  for (int type : kCatalogueTypes) {
    const EnemyBehaviour* b = EnemyBehaviourOf(type);
    ASSERT_NE(b, nullptr) << "type " << type;
    EXPECT_TRUE(b->active != nullptr) << "type " << type;
  }
}

class CatalogueRangeTest : public EnemyFixture {};

TEST_F(CatalogueRangeTest, TheTestRangeBringsEveryOneIntoPlay) {
  ASSERT_GE(PlaceTestRange(), 0);
  std::map<int, int> firstSeen;
  for (int frame = 1; frame <= kBound && firstSeen.size() < std::size(kCatalogueTypes); ++frame) {
    UpdateEnemies();
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = enemyPool.slot[i];
      if (e.state != 2 || firstSeen.count(e.type)) continue;
      bool catalogue = false;
      for (int type : kCatalogueTypes) catalogue |= type == e.type;
      if (!catalogue) continue;
      if (!kInvisible.count(e.type) && IsOutOfView(e.x, e.y, e.z)) continue;
      firstSeen[e.type] = frame;
    }
  }
  for (int type : kCatalogueTypes) EXPECT_TRUE(firstSeen.count(type)) << "type " << type << " never seen";
}

}  // namespace
