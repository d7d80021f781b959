// Items ("ITEM" pool): power-ups, meat and skulls that destroyed enemies scatter. They are
// tossed up, fall, drift toward the ship's plane and pay points and shield when touched.
#pragma once

enum ItemKind { kItemPowerUp = 0, kItemLargeMeat = 1, kItemSmallMeat = 2, kItemSkull = 3 };

// A destroyed enemy's drops fly out: drops[2], drops[1], drops[0] items of those kinds, a
// power-up turning into a skull once the shot power is full.
void DropItems(int enemySlot);

void UpdateItems();
