// Input scripts: the pad word and the keys held in each frame, written as text, so that a
// run of the game can be driven without anyone at the keyboard (tests, tools, recordings).
//
//   # comment to the end of the line
//   FIRST[-LAST] WORD [KEY ...]
//
// During frames FIRST..LAST (frames counted from 1; a single number is one frame) the pad
// reads WORD (decimal, or hex with 0x) and the listed DirectInput key codes (decimal) are
// held. Frames that no line covers hold nothing; where ranges overlap the later line wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InputScriptHold {
  uint32_t word = 0;
  uint64_t keys[4] = {0, 0, 0, 0};  // bit k of the 256: DirectInput key k is held

  bool KeyHeld(int dik) const {
    return dik >= 0 && dik < 256 && ((keys[dik >> 6] >> (dik & 63)) & 1) != 0;
  }
};

struct InputScript {
  // Non-overlapping runs of frames in ascending order, each with what it holds; frames
  // between runs hold nothing. Built once so that a frame is found by binary search.
  struct Run {
    long first;
    long last;
    int hold;  // index into holds
  };
  std::vector<Run> runs;
  std::vector<InputScriptHold> holds;
};

// Parses script text; name is used in messages. On error returns -1 and sets *error to
// "name:line: what is wrong".
int ParseInputScript(const std::string& text, const std::string& name, InputScript* out,
                     std::string* error);

// Reads and parses a script file; -1 with *error set when it cannot be read or is malformed.
int LoadInputScript(const std::string& path, InputScript* out, std::string* error);

// What frame (counted from 1) holds; nullptr when nothing is held.
const InputScriptHold* InputScriptAt(const InputScript& script, long frame);
