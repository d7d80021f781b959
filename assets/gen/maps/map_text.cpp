/*
 * Turns a text map into an FMF file held in memory. CompileMapText splits the text into lines,
 * strips each line of its '#' comment and cuts it into words, and passes them to a Compiler, whose
 * state decides how each line is read. Between statements a line must be size, def or layer; size
 * must come before any layer, and a layer statement makes the next rows-many non-empty lines that
 * layer's rows, each with exactly columns-many chips given as numbers 0..255, def names or "." for
 * empty. Layers that are never given stay all empty (255). The output is a header of "FMF_", the
 * byte count of layer data, the columns, the rows, the chip size twice, the layer count and 8 bits
 * per chip, then each layer's bytes in layer order.
 */
#include "map_text.h"

#include <cstring>
#include <map>
#include <sstream>
#include <utility>

#include "stages/stage_data.h"

namespace {

// 255 marks a cell with no chip: "." reads as it, and Size fills every layer with it before any
// rows are read.
constexpr int kEmpty = 255;
const char* const kLayerNames[kFmfLayers] = {"body", "objects", "params"};

bool IsKeyword(const std::string& word) {
  return word == "size" || word == "def" || word == "layer";
}

// One to three decimal digits no greater than 255, so "007" reads as 7, while "256", "-1" and
// "1000" are refused.
bool ParseByte(const std::string& token, int* value) {
  if (token.empty() || token.size() > 3) return false;
  int v = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > 255) return false;
  *value = v;
  return true;
}

// Up to four digits, 0..9999; Size checks the real limits afterwards.
bool ParseCount(const std::string& token, int* value) {
  if (token.empty() || token.size() > 4) return false;
  int v = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

std::vector<std::string> Tokens(const std::string& line) {
  // Everything from the first '#' on is dropped, so '#' can never be part of a name or a chip.
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

struct Compiler {
  std::string name;
  int columns = 0;
  int rows = 0;
  std::map<std::string, int> names{{".", kEmpty}};
  // Each layer stays empty until Size knows the map's size, so a row can only be stored after size
  // has been read.
  std::vector<uint8_t> layers[kFmfLayers];  // rows x columns, top row first
  bool layerSeen[kFmfLayers] = {};
  int layer = -1;    // the layer whose rows are being read, -1 between statements
  int rowsRead = 0;
  int layerLine = 0;
  std::string error;

  bool Fail(int line, const std::string& message) {
    error = "line " + std::to_string(line) + ": " + message;
    return false;
  }

  // A number is tried before any name; since Def refuses names that begin with a digit, an
  // unresolved token that starts with a digit (such as "300") is reported as a bad value rather
  // than as an undefined name.
  bool Value(const std::string& token, int line, int* value) {
    if (ParseByte(token, value)) return true;
    auto it = names.find(token);
    if (it != names.end()) {
      *value = it->second;
      return true;
    }
    if (!token.empty() && token[0] >= '0' && token[0] <= '9')
      return Fail(line, "\"" + token + "\" is not a chip value 0..255");
    return Fail(line, "\"" + token + "\" is not defined (def " + token + " VALUE)");
  }

  bool Size(const std::vector<std::string>& t, int line) {
    // columns stays 0 until a size is read, so a second size statement is caught here.
    if (columns != 0) return Fail(line, "the size is given twice");
    if (t.size() != 3 || !ParseCount(t[1], &columns) || !ParseCount(t[2], &rows))
      return Fail(line, "expected: size COLUMNS ROWS");
    if (columns < 1 || columns > kMapMaxColumns || rows < 1 || rows > kMapMaxRows)
      return Fail(line, "a map is 1.." + std::to_string(kMapMaxColumns) + " columns by 1.." +
                            std::to_string(kMapMaxRows) + " rows");
    // The game reads its stage maps with sizes of its own and never looks at the header: a
    // map drawn at another size would be read with every row shifted.
    for (const StageMapFile& m : kStageMapFiles) {
      // Skips the first five characters of each stage file's path and compares the rest with this
      // map's name plus ".fmf"; a map that matches no stage file is not held to any size.
      if (std::strcmp(m.path + 5, (name + ".fmf").c_str()) != 0) continue;
      if (m.columns != columns || m.rows != rows)
        return Fail(line, "the game reads " + name + " as " + std::to_string(m.columns) +
                              " x " + std::to_string(m.rows) + ", not " +
                              std::to_string(columns) + " x " + std::to_string(rows));
    }
    for (auto& l : layers) l.assign(size_t(columns) * size_t(rows), uint8_t(kEmpty));
    return true;
  }

  bool Def(const std::vector<std::string>& t, int line) {
    if (t.size() != 3) return Fail(line, "expected: def NAME VALUE");
    const std::string& n = t[1];
    // Names that start with a digit are refused so they never shadow numbers; keywords are refused
    // because a row beginning with one would end its layer.
    if (n == "." || (n[0] >= '0' && n[0] <= '9') || IsKeyword(n))
      return Fail(line, "\"" + n + "\" cannot be a name");
    if (names.count(n)) return Fail(line, "\"" + n + "\" is defined twice");
    int v;
    if (!ParseByte(t[2], &v)) return Fail(line, "\"" + t[2] + "\" is not a value 0..255");
    names[n] = v;
    return true;
  }

  bool Layer(const std::vector<std::string>& t, int line) {
    if (columns == 0) return Fail(line, "the size must come before the first layer");
    int l = -1;
    if (t.size() == 2) {
      // A layer may be named by its number or its word, so "layer 1" and "layer objects" are the
      // same statement.
      for (int i = 0; i < kFmfLayers; ++i)
        if (t[1] == std::to_string(i) || t[1] == kLayerNames[i]) l = i;
    }
    if (l < 0) return Fail(line, "expected: layer 0|1|2 (or body|objects|params)");
    if (layerSeen[l]) return Fail(line, "layer " + std::to_string(l) + " is given twice");
    layerSeen[l] = true;
    layer = l;
    rowsRead = 0;
    layerLine = line;
    return true;
  }

  // Rows fill the layer from the top; after the last one layer goes back to -1, so the next line
  // is read as a statement again.
  bool Row(const std::vector<std::string>& t, int line) {
    if (int(t.size()) != columns)
      return Fail(line, "the row has " + std::to_string(t.size()) + " chips, the map is " +
                            std::to_string(columns) + " wide");
    for (int c = 0; c < columns; ++c) {
      int v;
      if (!Value(t[size_t(c)], line, &v)) return false;
      layers[layer][size_t(rowsRead) * size_t(columns) + size_t(c)] = uint8_t(v);
    }
    if (++rowsRead == rows) layer = -1;
    return true;
  }

  bool ShortLayer(int line) {
    return Fail(line, "layer " + std::to_string(layer) + " (from line " +
                          std::to_string(layerLine) + ") has " + std::to_string(rowsRead) +
                          " rows, the map is " + std::to_string(rows) + " high");
  }

  // Blank and comment-only lines are skipped everywhere, even between the rows of a layer; a
  // keyword before a layer is complete is reported as that layer being short.
  bool Line(const std::vector<std::string>& t, int line) {
    if (t.empty()) return true;
    if (layer >= 0) {
      if (IsKeyword(t[0])) return ShortLayer(line);
      return Row(t, line);
    }
    if (t[0] == "size") return Size(t, line);
    if (t[0] == "def") return Def(t, line);
    if (t[0] == "layer") return Layer(t, line);
    return Fail(line, "\"" + t[0] + "\" is not a statement (size, def, layer)");
  }
};

// Only lower-case letters, digits and '_' are allowed, and an empty name is refused.
bool ValidName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

bool CompileMapText(const std::string& text, const std::string& name, std::vector<uint8_t>* fmf,
                    std::string* error) {
  // On failure only *error is written and *fmf is left untouched; on success *fmf is replaced
  // whole.
  Compiler c;
  c.name = name;
  if (!ValidName(name)) {
    *error = "\"" + name + "\": map names are lower-case letters, digits and '_'";
    return false;
  }
  std::istringstream in(text);
  int line = 0;
  for (std::string s; std::getline(in, s);) {
    ++line;
    if (!c.Line(Tokens(s), line)) {
      *error = c.error;
      return false;
    }
  }
  // The text ended before the open layer had all its rows; the error is given at the last line
  // read.
  if (c.layer >= 0) {
    c.ShortLayer(line);
    *error = c.error;
    return false;
  }
  if (c.columns == 0) {
    *error = "the map has no size (size COLUMNS ROWS)";
    return false;
  }

  const uint32_t cellsPerLayer = uint32_t(c.columns) * uint32_t(c.rows);
  std::vector<uint8_t> out = {'F', 'M', 'F', '_'};
  // For a 20 x 300 map this is 6000 cells per layer times 3 layers, 18000 bytes.
  PutU32(out, cellsPerLayer * kFmfLayers);  // bytes of layer data after the header
  PutU32(out, uint32_t(c.columns));
  PutU32(out, uint32_t(c.rows));
  out.push_back(uint8_t(kMapChipPixels));
  out.push_back(uint8_t(kMapChipPixels));
  out.push_back(uint8_t(kFmfLayers));
  out.push_back(8);  // bits per chip
  for (const auto& l : c.layers) out.insert(out.end(), l.begin(), l.end());
  *fmf = std::move(out);
  return true;
}
