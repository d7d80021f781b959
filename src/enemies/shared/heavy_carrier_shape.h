// The shape of the heavy carrier 42: where its column, sockets, shoulders and arm joints
// lie. Shared by its behaviour and by the painter of its pictures, so the carriage stops
// where the column shows a socket and the arm segments meet at their painted joints.
// Plain constants in px.
#pragma once

// Part numbers of the body's parts.
constexpr int kHeavyColumnPart = 0;
constexpr int kHeavyLeftArmPart = 1;
constexpr int kHeavyRightArmPart = 2;

// The row the body holds, and how far below it the middle of the column hangs.
constexpr int kHeavyHoldRow = 64;
constexpr int kHeavyColumnBelow = 112;
constexpr int kHeavyColumnHalf = 160;  // the column's half length (its hit box)

// Six sockets down the column where the carriage stops, as offsets from the column's middle.
constexpr int kHeavySockets = 6;
constexpr int HeavySocketOffset(int socket) { return -64 + 38 * socket; }

// The shoulders, either side of the body's middle; the arm segments from joint to joint.
constexpr int kHeavyShoulderX = 76;
constexpr int kHeavyShoulderY = 8;
constexpr int kHeavyRootLength = 64;
constexpr int kHeavyJointLength = 64;
constexpr int kHeavyHandReach = 44;  // from the wrist to the middle of the hand
