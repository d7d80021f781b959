/*
 * Turns a tune's text into a Score: preset lines become named settings, the score's lines set
 * globals, instruments, channels, patterns, sections and song order, and each section row is then
 * laid out as NoteEvents on one song-wide step line. Melodic tokens resolve against the section's
 * chord at their step; drum patterns hold one character per step for each piece letter. Lines are
 * read in order, so "steps" must precede any chords line, an "inst" the "chan" using it, and a
 * channel the section rows naming it. The '|' in the song fixes the loop step, from which a
 * positive loop length derives the tempo.
 */
#include "sound/score.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace snd {

namespace {

struct Pattern {
  bool drums = false;
  int length = 0;
  std::vector<std::string> tokens;       // melodic: one token per step
  std::map<char, std::string> rows;      // drums: piece letter -> one char per step
};

struct Chord {
  int root = 0;                  // pitch class 0..11
  std::vector<int> tones;        // semitones above the root, the root first
};

struct Section {
  int bars = 0;
  int transpose = 0;
  std::vector<std::pair<int, Chord>> chords;               // (step in section, chord)
  std::vector<std::pair<std::string, std::vector<std::string>>> rows;  // channel, refs
};

bool ParseChord(const std::string& text, Chord* out) {
  // Pitch classes above C for the letters A to G, indexed by letter minus 'A'.
  static const int kPitch[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return false;
  int pc = kPitch[text[0] - 'A'];
  size_t at = 1;
  // "Bbm7" gives 11 - 1 = 10 with quality "m7", tones {0, 3, 7, 10}; "Cb" goes to -1 and is
  // wrapped to 11 below.
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) pc += text[at++] == '#' ? 1 : -1;
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"5", {0, 7}},
      {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},        {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"mmaj7", {0, 3, 7, 11}},  {"m7b5", {0, 3, 6, 10}},
      {"dim7", {0, 3, 6, 9}},   {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"7sus4", {0, 5, 7, 10}}, {"m6", {0, 3, 7, 9}}};
  // The whole rest of the text must be a listed quality; anything else, a second accidental
  // included, rejects the chord.
  auto q = kQualities.find(text.substr(at));
  if (q == kQualities.end()) return false;
  out->root = (pc + 12) % 12;
  out->tones = q->second;
  return true;
}

// "c4", "eb3", "f#5" -> MIDI note; -1 when it is not a note name.
int ParseNoteName(const std::string& t) {
  static const int kPitch[7] = {9, 11, 0, 2, 4, 5, 7};
  if (t.size() < 2 || t[0] < 'a' || t[0] > 'g') return -1;
  int pc = kPitch[t[0] - 'a'];
  size_t at = 1;
  if (t[at] == '#' || t[at] == 'b') pc += t[at++] == '#' ? 1 : -1;
  if (at >= t.size() || !std::isdigit(static_cast<unsigned char>(t[at]))) return -1;
  // atoi reads every digit, so octaves above 9 work: c4 gives 12 * 5 + 0 = 60, f#5 gives 12 * 6 +
  // 6 = 78.
  int octave = std::atoi(t.c_str() + at);
  return 12 * (octave + 1) + pc;
}

// A chord's root placed in the channel's octave: G# below up to G above the octave's C,
// so a bass line never leaps more than a fifth or so on a change of root.
int RootNote(const Chord& c, int octave) {
  // Roots G# to B (8..11) drop an octave: in octave 4, C is 60 and A is 69 - 12 = 57.
  int note = 12 * (octave + 1) + c.root;
  return c.root > 7 ? note - 12 : note;
}

// Chords are stored in rising step order, so the last one at or before step is the one sounding;
// steps before the first chord take the first chord, and a section without chords plays over C
// major.
const Chord& ChordAt(const Section& s, int step) {
  static const Chord kNone{0, {0, 4, 7}};
  const Chord* found = s.chords.empty() ? &kNone : &s.chords.front().second;
  for (const auto& [at, chord] : s.chords)
    if (at <= step) found = &chord;
  return *found;
}

struct Layout {
  const Score& score;
  const std::map<std::string, Pattern>& patterns;
  std::vector<NoteEvent>* notes;
  std::string* error;
};

// The notes of one use of a melodic pattern: its first step at sectionStep of the section
// that starts at songStep.
bool LayMelodic(const Layout& lay, const Pattern& p, const Section& s, int channel, int octave,
                int shift, double songStep, int sectionStep) {
  // Indices rather than pointers, because push_back below may move the notes.
  std::vector<size_t> open;  // notes still held (several for a chord)
  for (int i = 0; i < p.length; ++i) {
    std::string t = p.tokens[i];
    int here = sectionStep + i;
    // A rest ends held notes, so a tie right after it extends nothing.
    if (t == ".") {
      open.clear();
      continue;
    }
    if (t == "-") {
      for (size_t n : open) (*lay.notes)[n].length += 1;
      continue;
    }
    bool glide = !t.empty() && t[0] == '~';
    if (glide) t.erase(0, 1);
    float velocity = 0.8f;
    // Several marks may trail; stripping runs from the end, so the mark nearest the note name sets
    // the velocity: "c4?!" plays at 0.55. With no mark it stays 0.8.
    while (!t.empty() && (t.back() == '!' || t.back() == '?')) {
      velocity = t.back() == '!' ? 1.0f : 0.55f;
      t.pop_back();
    }
    std::vector<int> pitches;
    const Chord& chord = ChordAt(s, here);
    if (t == "=") {
      for (int tone : chord.tones) pitches.push_back(RootNote(chord, octave) + tone);
    } else if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0]))) {
      // Only the first digit is the tone index, and what follows may only be octave marks. The
      // index wraps past the chord into higher octaves: over A minor in octave 3 the root is 45,
      // and "4" of three tones is tones[1] + 12, so 45 + 3 + 12 = 60.
      int index = t[0] - '0';
      int n = int(chord.tones.size());
      int pitch = RootNote(chord, octave) + chord.tones[index % n] + 12 * (index / n);
      for (size_t k = 1; k < t.size(); ++k) {
        if (t[k] == '\'') pitch += 12;
        else if (t[k] == ',') pitch -= 12;
        else return Fail(lay.error, "bad chord tone '" + p.tokens[i] + "'");
      }
      pitches.push_back(pitch);
    } else {
      int pitch = ParseNoteName(t);
      if (pitch < 0) return Fail(lay.error, "bad note '" + p.tokens[i] + "'");
      pitches.push_back(pitch);
    }
    // The reference's shift and the section's transpose apply after the chord is resolved, so they
    // move the notes, not the chord.
    for (int& pitch : pitches) pitch += shift + s.transpose;
    // A glide bends the one held note to the new pitch at this step's offset from its start and
    // lengthens it; with a chord held or nothing held it starts fresh notes instead.
    if (glide && open.size() == 1) {
      NoteEvent& held = (*lay.notes)[open[0]];
      held.glides.push_back({songStep + here - held.step, double(pitches[0])});
      held.length += 1;
      continue;
    }
    open.clear();
    for (int pitch : pitches) {
      NoteEvent e;
      e.channel = channel;
      e.step = songStep + here;
      e.length = 1;
      e.note = pitch;
      e.velocity = velocity;
      open.push_back(lay.notes->size());
      lay.notes->push_back(e);
    }
  }
  return true;
}

// Each character other than '.' in a piece's row is one hit: 'X' an accent at 1.0, 'g' a ghost at
// 0.45, any other mark 0.8. The note is the piece's index in kDrumLetters, whose letters
// ParseScore checked when reading the row.
void LayDrums(const Layout& lay, const Pattern& p, int channel, double songStep, int sectionStep) {
  for (const auto& [piece, row] : p.rows) {
    const char* letter = std::strchr(kDrumLetters, piece);
    for (int i = 0; i < int(row.size()); ++i) {
      char c = row[i];
      if (c == '.') continue;
      NoteEvent e;
      e.channel = channel;
      e.step = songStep + sectionStep + i;
      e.note = double(letter - kDrumLetters);
      e.velocity = c == 'X' ? 1.0f : c == 'g' ? 0.45f : 0.8f;
      lay.notes->push_back(e);
    }
  }
}

// "name", "name*4", "name+5*2", "_", "_*3"
bool ParseRef(const std::string& ref, std::string* name, int* shift, int* count) {
  // "bass+5*2" gives count 2, shift 5 and name bass; a count that does not read as at least 1, or
  // an empty name, returns false.
  std::string t = ref;
  *count = 1;
  *shift = 0;
  size_t star = t.find('*');
  if (star != std::string::npos) {
    *count = std::atoi(t.c_str() + star + 1);
    t.resize(star);
  }
  size_t sign = t.find_first_of("+-", 1);
  if (sign != std::string::npos) {
    *shift = std::atoi(t.c_str() + sign);
    t.resize(sign);
  }
  *name = t;
  return *count >= 1 && !t.empty();
}

}  // namespace

bool ParseScore(const std::vector<std::string>& presetLines, const std::vector<std::string>& lines,
                Score* out, std::string* error) {
  // A preset may run on over lines that start with '+'.
  std::map<std::string, Params> presets;
  for (size_t n = 0; n < presetLines.size(); ++n) {
    std::vector<std::string> w = Words(presetLines[n]);
    if (w.empty()) continue;
    const size_t first = n;
    // A following line whose first word is "+" adds its remaining words to this preset, and n
    // moves past it.
    while (n + 1 < presetLines.size()) {
      std::vector<std::string> more = Words(presetLines[n + 1]);
      if (more.empty() || more[0] != "+") break;
      w.insert(w.end(), more.begin() + 1, more.end());
      ++n;
    }
    Params p;
    // Any malformed preset, a bad key=value word included, reports this one message with the
    // number of its first line.
    if (w[0] != "preset" || w.size() < 2 || !p.Parse(w, 2, error)) {
      *error = "instruments line " + std::to_string(first + 1) +
               ": expected 'preset NAME key=value...'";
      return false;
    }
    presets[w[1]] = p;
  }

  std::map<std::string, Pattern> patterns;
  std::map<std::string, Section> sections;
  std::vector<std::string> order;
  int loopIndex = -1;
  Section* section = nullptr;
  Pattern* pattern = nullptr;
  std::map<std::string, int> channelIndex;
  double tempo = 0;

  for (size_t n = 0; n < lines.size(); ++n) {
    std::vector<std::string> w = Words(lines[n]);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(n + 1) + ": " + why;
      return false;
    };
    const std::string& key = w[0];
    // "+" continues a pattern only while one is open; otherwise it falls through and is rejected
    // as an unknown keyword.
    if (key == "+" && pattern) {
      w.erase(w.begin());
    } else if (section && (key == "chords" || channelIndex.count(key))) {
      if (key == "chords") {
        int step = 0;
        Chord previous;
        for (size_t i = 1; i < w.size(); ++i) {
          std::string t = w[i];
          int count = 1;
          size_t star = t.find('*');
          if (star != std::string::npos) {
            count = std::atoi(t.c_str() + star + 1);
            t.resize(star);
          }
          // "C+G" splits its bar evenly and "%" keeps the previous chord; with 16 steps per bar,
          // "C+G*2" puts C at 0, G at 8, C at 16 and G at 24, using stepsPerBar as set so far.
          std::vector<std::string> halves;
          size_t plus;
          while ((plus = t.find('+')) != std::string::npos) {
            halves.push_back(t.substr(0, plus));
            t.erase(0, plus + 1);
          }
          halves.push_back(t);
          for (int c = 0; c < count; ++c) {
            for (size_t h = 0; h < halves.size(); ++h) {
              Chord chord = previous;
              if (halves[h] != "%" && !ParseChord(halves[h], &chord))
                return fail("bad chord '" + halves[h] + "'");
              section->chords.push_back({step + int(h) * out->stepsPerBar / int(halves.size()), chord});
              previous = chord;
            }
            step += out->stepsPerBar;
          }
        }
      } else {
        // Rows are kept as raw references and resolved only at layout, so their patterns may be
        // defined after the section.
        section->rows.push_back({key, std::vector<std::string>(w.begin() + 1, w.end())});
      }
      continue;
    } else {
      section = nullptr;
      pattern = nullptr;
    }

    if (pattern) {  // a continuation line of a pattern: fall through to the token reader
    } else if (key == "tempo" && w.size() == 2) {
      tempo = std::atof(w[1].c_str());
      continue;
    } else if (key == "loop" && w.size() == 2) {
      // "none" gives -1, no loop; 0 loops from the very start and then still needs a tempo.
      out->loopMs = w[1] == "none" ? -1 : std::atoi(w[1].c_str());
      continue;
    } else if (key == "steps" && w.size() == 2) {
      out->stepsPerBar = std::atoi(w[1].c_str());
      continue;
    } else if (key == "tail" && w.size() == 2) {
      out->tailSeconds = std::atof(w[1].c_str());
      continue;
    } else if (key == "loudness" && w.size() == 2) {
      out->loudness = std::atof(w[1].c_str());
      continue;
    } else if (key == "pocket" && w.size() == 2) {
      out->pocketDb = std::atof(w[1].c_str());
      continue;
    } else if (key == "delay" && w.size() == 3) {
      out->delaySteps = std::atof(w[1].c_str());
      out->delayFeedback = std::atof(w[2].c_str());
      continue;
    } else if (key == "reverb" && w.size() == 3) {
      out->reverbSize = std::atof(w[1].c_str());
      out->reverbDamp = std::atof(w[2].c_str());
      continue;
    } else if (key == "inst" && w.size() >= 3) {
      Params p;
      // "-" means no preset, only the settings on this line; settings given here override the
      // preset's.
      if (w[2] != "-") {
        if (!presets.count(w[2])) return fail("no preset " + w[2]);
        p = presets[w[2]];
      }
      Params over;
      if (!over.Parse(w, 3, error)) return fail(*error);
      p.Merge(over);
      out->instruments[w[1]] = p;
      continue;
    } else if (key == "chan" && w.size() >= 3) {
      Channel c;
      c.name = w[1];
      c.instrument = w[2];
      if (!out->instruments.count(c.instrument)) return fail("no instrument " + c.instrument);
      if (!c.mix.Parse(w, 3, error)) return fail(*error);
      channelIndex[c.name] = int(out->channels.size());
      out->channels.push_back(c);
      continue;
    } else if (key == "pat" && w.size() >= 2) {
      // Naming an existing pattern starts it over; the words after the name fall through as its
      // first tokens.
      pattern = &patterns[w[1]];
      *pattern = Pattern{};
      w.erase(w.begin(), w.begin() + 2);
    } else if (key == "section" && w.size() >= 2) {
      section = &sections[w[1]];
      *section = Section{};
      Params p;
      if (!p.Parse(w, 2, error)) return fail(*error);
      section->bars = int(p.Num("bars", 0));
      section->transpose = int(p.Num("transpose", 0));
      // A setting other than bars and transpose is rejected along with a missing or non-positive
      // bars.
      if (section->bars <= 0 || !p.Unread().empty()) return fail("section needs bars=N (and transpose=N)");
      continue;
    } else if (key == "song") {
      for (size_t i = 1; i < w.size(); ++i) {
        // '|' marks where the next section name will go as the loop start; several song lines
        // append to one order.
        if (w[i] == "|") loopIndex = int(order.size());
        else order.push_back(w[i]);
      }
      continue;
    } else {
      return fail("cannot read '" + key + "'");
    }

    // Pattern tokens: drum rows (letter:steps) or one token per step.
    for (const std::string& t : w) {
      // A token like "k:x..X" is a drum row: a continuation line adds to that piece's row, and the
      // pattern's length is its longest row. Note tokens never have ':' second, so they stay
      // steps.
      if (t.size() > 2 && t[1] == ':') {
        if (!std::strchr(kDrumLetters, t[0])) return fail(std::string("no drum '") + t[0] + "'");
        pattern->drums = true;
        pattern->rows[t[0]] += t.substr(2);
        pattern->length = std::max(pattern->length, int(pattern->rows[t[0]].size()));
      } else {
        pattern->tokens.push_back(t);
        pattern->length = int(pattern->tokens.size());
      }
    }
  }

  // Lay the song out.
  if (order.empty()) return Fail(error, "no song order");
  Layout lay{*out, patterns, &out->notes, error};
  double songStep = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (int(i) == loopIndex) out->loopStep = songStep;
    auto s = sections.find(order[i]);
    if (s == sections.end()) return Fail(error, "no section " + order[i]);
    const Section& sec = s->second;
    const int sectionSteps = sec.bars * out->stepsPerBar;
    for (const auto& [channelName, refs] : sec.rows) {
      int channel = channelIndex[channelName];
      const Params& mix = out->channels[channel].mix;
      int octave = int(mix.Num("oct", 4));
      int at = 0;
      for (const std::string& ref : refs) {
        std::string name;
        int shift, count;
        if (!ParseRef(ref, &name, &shift, &count))
          return Fail(error, "section " + order[i] + ": bad reference " + ref);
        for (int c = 0; c < count; ++c) {
          if (name == "_") {
            at += out->stepsPerBar;
            continue;
          }
          auto p = patterns.find(name);
          if (p == patterns.end()) return Fail(error, "section " + order[i] + ": no pattern " + name);
          if (p->second.drums) LayDrums(lay, p->second, channel, songStep, at);
          else if (!LayMelodic(lay, p->second, sec, channel, octave, shift, songStep, at))
            return Fail(error, "pattern " + name + ": " + *error);
          at += p->second.length;
        }
      }
      // A row may be shorter than its section, never longer.
      if (at > sectionSteps)
        return Fail(error, "section " + order[i] + ": row " + channelName + " runs " +
                        std::to_string(at - sectionSteps) + " steps past its end");
    }
    songStep += sectionSteps;
  }
  out->totalSteps = songStep;
  if (out->loopMs >= 0 && loopIndex < 0) return Fail(error, "a looping tune needs '|' in its song");
  if (out->loopMs > 0 && out->loopStep == 0)
    return Fail(error, "a loop point after the start needs '|' after the first section");
  if (out->loopMs > 0) {
    if (tempo > 0) return Fail(error, "the loop point sets the tempo; drop 'tempo'");
    // The loop steps span loopMs at stepsPerBar / 4 steps per beat: loopStep 64 at 16 steps per
    // bar is 16 beats, so loopMs 8000 gives 60000 * 64 / 4 / 8000 = 120 BPM.
    out->bpm = 60000.0 * out->loopStep / (out->stepsPerBar / 4.0) / out->loopMs;
  } else {
    if (tempo <= 0) return Fail(error, "needs 'tempo'");
    out->bpm = tempo;
  }
  return true;
}

}  // namespace snd
