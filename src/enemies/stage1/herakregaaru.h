// What boss 1100 and its parts share: the part numbers by which the body finds its parts and
// the parts find one another.
//
//   body 1100 ── part 0  pendant 1101 ── part 0     stalk 1102 (the beam)
//            │                        └─ parts 1..6 guns 1106 (once the body is in mode 2)
//            ├─ part 1  upper gun 1103
//            ├─ parts 2, 3 cannons 1104 (left, right)
//            └─ parts 4, 5 arms 1105 (left, right) ── parts 0..3 fingers 1107
#pragma once

constexpr int kHerakPendantPart = 0;
constexpr int kHerakUpperGunPart = 1;
constexpr int kHerakFirstCannonPart = 2;
constexpr int kHerakFirstArmPart = 4;
constexpr int kHerakStalkPart = 0;     // of the pendant
constexpr int kHerakFirstGunPart = 1;  // of the pendant, six of them
constexpr int kHerakGuns = 6;
constexpr int kHerakFingers = 4;       // parts 0..3 of each arm
