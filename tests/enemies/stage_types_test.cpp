// Every type a stage can place has a behaviour. A type without one is silently inert — an
// area controller that never hands over, a boss that never comes — so this walks everything
// a stage can put into the enemy pool: the controller stage set-up starts each area with,
// every object chip of the stage's maps, and from those, everything a controller, a prop or
// a parent spawns, and fails on the first type nobody built.
//
// Stages are checked as their scripts are finished; a stage joins kCheckedStages when it does.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "enemies/behaviour_table.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "play/stage_state.h"
#include "stages/stage_data.h"
#include "stages/stage_setup.h"
#include "stages/tile_maps.h"

namespace {

// Types the game keeps on purpose without behaviour: an object of such a type stays inert.
const std::set<int> kInertByDesign = {0, 100, 240, 320, 1000, 2020};

// What each type spawns: the next area's controller, props and walkers of a controller,
// the parts of a multi-part enemy or boss, the enemies a launcher releases.
const std::map<int, std::vector<int>> kSpawns = {
    // stage 0 script
    {2000, {2001, 2004, 2007, 2019, 2012}},
    {2001, {2002, 2005, 2011, 2006, 2029}},
    {2002, {2003}},
    {2006, {2003}},
    {2007, {2008}},
    {2009, {2010}},
    {2012, {2009, 2019, 2013, 2014, 2035}},
    {2016, {2017, 2018, 2030}},
    {2017, {2018, 169}},
    {2021, {2038}},
    {2022, {2023}},
    {2023, {2026, 2028, 1040}},
    {2024, {2903}},
    {2026, {2027, 2034, 2024}},
    {2028, {2027, 2034, 2024}},
    {2030, {2031, 2033, 2021}},
    {2031, {2032}},
    {2035, {2036, 2037, 1020, 2016}},
    // stage 1 script
    {2050, {2054, 210, 212, 2056, 2057}},
    {2054, {2055, 2903}},
    {2055, {2903}},
    {2057, {1080, 2058, 2059}},
    {2059, {2062, 2060}},
    {2060, {2061, 1090, 2065}},
    {2065, {2066, 2067, 2068, 2069, 2080}},
    {2080, {2081, 1100, 2085}},
    {2085, {2086, 1121, 1110}},
    // stage 0 and 1 regular enemies
    {150, {151}},
    {151, {152}},
    {152, {153}},
    {155, {156, 159}},
    {156, {157, 900}},
    {157, {158}},
    {160, {161, 162}},
    {162, {163}},
    {165, {123, 166}},
    {123, {124}},
    {124, {125}},
    {166, {167}},
    {170, {171}},
    {171, {172}},
    {173, {174}},
    {174, {175, 176}},
    {177, {178, 179}},
    {210, {211}},
    {216, {216}},
    {217, {218}},
    // stage 0 bosses
    {1020, {1021, 1022, 1027, 1029, 902}},
    {1022, {1023, 1024}},
    {1023, {1030, 1031}},
    {1024, {1025}},
    {1025, {1026}},
    {1027, {1028}},
    {1040, {1041, 1042, 1043, 1044, 1054}},
    {1041, {903, 1053}},
    {1042, {1052}},
    {1044, {1045, 1046, 1049}},
    {1045, {1047, 1050}},
    {1047, {1048}},
    {1050, {1051}},
    {1054, {1055, 1056, 1059, 1061, 1064}},
    {1056, {1057, 1062}},
    {1057, {1058}},
    {1059, {1060}},
    {1062, {1063}},
    // stage 1 bosses
    {1080, {1081, 1082, 1083}},
    {1083, {1083, 1084}},
    {1090, {1091, 1092}},
    {1091, {123, 1094, 1095, 904}},
    {904, {1095}},
    {1092, {1093}},
    {1100, {1101, 1103, 1104, 1105}},
    {1101, {1102, 1106}},
    {1105, {1107}},
    {1110, {1111, 1114}},
    {1111, {1112, 1113, 1115, 1117, 1118}},
    {1112, {1113, 1119, 1120}},
    {1115, {1115, 1116}},
    {1121, {1113}},
    // stage 16 script, regular enemies and boss
    {2800, {2803, 2806, 2807, 2801}},
    {2803, {2804, 2805}},
    {2801, {2808, 2811, 2809}},
    {2808, {2804, 2805}},
    {2811, {2804, 2805, 2806, 2807}},
    {2809, {2808, 2811, 2802}},
    {2802, {2810, 1070}},
    {190, {191}},
    {194, {195}},
    {198, {199}},
    {1070, {1071, 1072}},
    // stage 17 script, regular enemies and boss
    {2820, {2822, 2823}},
    {2823, {2824, 241, 2821}},
    {2821, {2822, 2825}},
    {2825, {2826, 1130}},
    {230, {231}},
    {1130, {1131}},
};

constexpr int kCheckedStages[] = {0, 1, 16, 17};

class StageTypesTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    kit::SetProgramFolder(K2_PROGRAM_DIR);
  }
  void TearDown() override {
    kit::SetProgramFolder("");
    ConfigureKit(DriverOptions{});
  }
};

// Where each type was first found, for the failure message.
std::map<int, std::string> PlaceableTypes(int stage) {
  std::map<int, std::string> found;
  std::vector<int> open;
  auto add = [&](int type, const std::string& from) {
    if (found.emplace(type, from).second) open.push_back(type);
  };
  for (int area = 1; area <= 15; ++area) {
    const int t = FirstControllerType(stage, area);
    if (t != 0) add(t, "area " + std::to_string(area) + " start");
  }
  stageId = stage;
  for (const StageMapFile& m : kStageMapFiles) {
    if (m.stageId != stage) continue;
    LoadTileMap(m.columns, m.map, m.path, m.rows, m.withMarkers);
    const TileMap& map = tileMaps[m.map];
    for (int r = 0; r < map.spawnCount; ++r) add(map.spawns[r].type, m.path);
  }
  while (!open.empty()) {
    const int t = open.back();
    open.pop_back();
    const auto spawned = kSpawns.find(t);
    if (spawned == kSpawns.end()) continue;
    for (int child : spawned->second) add(child, "spawned by " + std::to_string(t));
  }
  return found;
}

TEST_P(StageTypesTest, EveryTypeTheStageCanPlaceHasABehaviour) {
  const int stage = GetParam();
  const std::map<int, std::string> types = PlaceableTypes(stage);
  EXPECT_GT(types.size(), 10u) << "the stage places next to nothing: are its maps empty?";
  for (const auto& [type, from] : types) {
    if (kInertByDesign.count(type)) continue;
    EXPECT_NE(EnemyBehaviourOf(type), nullptr) << "type " << type << " (" << from << ")";
  }
}

// SpawnPart hands these types over complete, in state 2, skipping their set-up frame; every
// one of them that has a behaviour must say so in its row.
TEST(SpawnPartRows, TheTypesBornActiveAreBornActive) {
  for (int type : {2, 3, 4, 101, 111, 112, 125, 134, 155, 161, 216, 1092, 1094, 1102, 1104,
                   1106, 1107, 2019, 2061, 2062, 2069, 2081, 2086, 2822, 2826}) {
    const EnemyBehaviour* b = EnemyBehaviourOf(type);
    if (!b) continue;
    EXPECT_TRUE(b->spawnFlags & kSpawnBornActive) << type;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTypesTest, ::testing::ValuesIn(kCheckedStages));

}  // namespace
