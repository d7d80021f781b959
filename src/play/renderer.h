// The picture of one play frame. There is no background pass: tile maps, 3D layers, props,
// enemies, the ship and its options, particles and items are all pool objects, drawn in one
// list sorted by depth, farthest first. Each object picks its form with drawKind:
//   0 flat sprite          1 sprite projected by depth   2 3D-turned panel
//   3 trail quad           4 screen message (by type)    5 the player shots, here
//   6 arm segment          7 wobbling sprite in slices   8 projected, turned by rad2
//   9 free quad through four points
// Enemy bullets are drawn flat on top of everything; the panel and HUD follow.
#pragma once

struct ObjectPool;

// The whole play frame: sorted objects, enemy bullets, HUD.
void DrawFrame();

// Every live slot of the enemy, friend, particle and item pools, farthest first.
void DrawObjects();

// Every live slot of the pool as a flat sprite at its screen position.
void DrawFlatPool(const ObjectPool& pool);

// One object by its drawKind.
void DrawObject(const ObjectPool& pool, int slot);

// drawKind 4: the screen-message parts, by type.
void DrawSpecialObject(const ObjectPool& pool, int slot);

// ---- the draw list, open for the tests ----------------------------------------------------

// At most every slot of the four sorted pools.
constexpr int kMaxDrawEntries = 512 + 32 + 768 + 32;

struct DrawList {
  int count;
  int key[kMaxDrawEntries];   // z of the entry
  int pool[kMaxDrawEntries];  // PoolId
  int slot[kMaxDrawEntries];
};

// Live slots of the enemy, friend, particle and item pools, in that order, slot by slot.
void BuildDrawList(DrawList& list);

// The exchange sort whose handling of equal depths is part of the picture: for each i, every
// later entry with a greater key is swapped into place i. Farthest first.
void SortDrawList(DrawList& list);

// The blend mode of the kit for an object's `blend` (0 alpha, 1 add, 2 subtract,
// 3 multiply, 4 inverted alpha); -1 for any other value, which leaves the mode as it is.
int KitBlendMode(int blend);
