// Data files by handle and the game's paths under the program folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/scratch_folder.h"

namespace {

// Every ReadDataLine result of a file: the text kept, and "<EOF>" for the final -1.
std::vector<std::string> Lines(const ScratchFolder& folder, const std::string& bytes, int size) {
  // The file is written with a forward slash but opened with a backslash, so every case also
  // checks that game-style paths reach the same file.
  folder.Write("data/t.txt", bytes);
  int file = OpenDataFile("data\\t.txt");
  EXPECT_GT(file, 0);
  std::vector<std::string> lines;
  // The buffer is filled with '#' and has 8 spare bytes past size, while ReadDataLine is only ever
  // told size; a missing terminator or an overrun would show up in the strlen checks below.
  std::vector<char> buffer(size_t(size) + 8, '#');
  // Twenty reads caps the loop so a reader that never returns -1 cannot hang the test; every case
  // has fewer lines than that.
  for (int i = 0; i < 20; ++i) {
    int result = ReadDataLine(buffer.data(), size, file);
    if (result == -1) {
      lines.push_back("<EOF>");
      break;
    }
    // The result must equal the length of the kept text, and that length must stay below size to
    // leave room for the terminator; size 5 keeps at most 4 characters.
    EXPECT_EQ(result, int(std::strlen(buffer.data())));
    EXPECT_LT(std::strlen(buffer.data()), size_t(size));
    lines.push_back(buffer.data());
  }
  EXPECT_EQ(CloseDataFile(file), 0);
  return lines;
}

using V = std::vector<std::string>;

TEST(DataFiles, ReadDataLineSplitsAndTrimsLineEnds) {
  ScratchFolder folder;
  struct Case {
    const char* name;
    std::string bytes;
    int size;
    V expected;
  };
  // Only a CR directly before an LF is dropped, so "c\r" at end of file keeps its CR. An overlong
  // line keeps size-1 bytes and skips the rest through its newline: "0123456789\r\n" at size 5
  // gives "0123", then "ok". Size 1 keeps nothing but still counts each line.
  const Case cases[] = {
      {"CR LF dropped", "kes_02_c79.1\r\nnext\r\n", 32, V{"kes_02_c79.1", "next", "<EOF>"}},
      {"LF alone", "a\nb\n", 32, V{"a", "b", "<EOF>"}},
      {"trailing blank kept", "kes_02_c79.1 \r\n", 32, V{"kes_02_c79.1 ", "<EOF>"}},
      {"empty file", "", 32, V{"<EOF>"}},
      {"blank lines are lines", "\n\r\nx", 32, V{"", "", "x", "<EOF>"}},
      {"last line without newline", "one\ntwo", 32, V{"one", "two", "<EOF>"}},
      {"lone CR stays text", "a\rb\nc\r", 32, V{"a\rb", "c\r", "<EOF>"}},
      {"overlong line cut, rest skipped", "0123456789\r\nok\n", 5, V{"0123", "ok", "<EOF>"}},
      {"exactly size-1 fits", "abcd\nef\n", 5, V{"abcd", "ef", "<EOF>"}},
      {"size 1 keeps nothing", "abc\nd\n", 1, V{"", "", "<EOF>"}},
  };
  // The same folder serves every case, because Lines rewrites data/t.txt before each open.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(folder, c.bytes, c.size), c.expected);
  }
}

TEST(DataFiles, BytesHandlesAndFailures) {
  ScratchFolder folder;
  // The length 3 is given because the first byte is NUL, which would end a plain literal.
  folder.Write("data/b.bin", std::string("\x00\xff" "A", 3));
  int a = OpenDataFile("data\\b.bin");
  // Both separators open the same file, and each open gets its own handle.
  int b = OpenDataFile("data/b.bin");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  // Bytes come back as 0..255, so 0xFF reads as 255; only end of file gives -1.
  EXPECT_EQ(ReadDataChar(a), 0x00);
  EXPECT_EQ(ReadDataChar(a), 0xFF);
  EXPECT_EQ(ReadDataChar(b), 0x00);  // each handle has its own position
  EXPECT_EQ(ReadDataChar(a), 'A');
  EXPECT_EQ(ReadDataChar(a), -1);
  EXPECT_EQ(CloseDataFile(a), 0);
  // A second close of the same handle fails, and both char and line reads on the closed handle
  // return -1.
  EXPECT_EQ(CloseDataFile(a), -1);
  EXPECT_EQ(ReadDataChar(a), -1);
  char line[8];
  EXPECT_EQ(ReadDataLine(line, sizeof line, a), -1);
  EXPECT_EQ(CloseDataFile(b), 0);

  EXPECT_EQ(OpenDataFile("data\\missing.txt"), -1);
  // A path that climbs out of the program folder is refused with -1, the same as a missing file;
  // handle 0 and an unknown handle are refused too.
  EXPECT_EQ(OpenDataFile("..\\b.bin"), -1);
  EXPECT_EQ(ReadDataChar(0), -1);
  EXPECT_EQ(CloseDataFile(12345), -1);

  // The kit asks for archives but reads the plain files all the same.
  EXPECT_EQ(UseArchiveFiles(1), 0);
  EXPECT_EQ(SetArchiveExtension("dat"), 0);
  int c = OpenDataFile("data\\b.bin");
  EXPECT_GT(c, 0);
  EXPECT_EQ(CloseDataFile(c), 0);
}

TEST(GamePaths, ResolveUnderTheProgramFolder) {
  ScratchFolder folder;
  // Each resolved path is base plus the game path with backslashes turned into slashes and nothing
  // else changed: "." stays, and non-ASCII bytes pass through.
  const std::string base = folder.Path() + "/";
  const std::pair<const char*, std::string> good[] = {
      {"data\\kestrune_02.dat", base + "data/kestrune_02.dat"},
      {"save\\rank_list.dat", base + "save/rank_list.dat"},
      {"sound/wav_hit.wav", base + "sound/wav_hit.wav"},
      {"data\\.\\x.bmp", base + "data/./x.bmp"},
      {"a..b\\..c\\d..", base + "a..b/..c/d.."},  // dots inside names are only names
      {"sound\\wav_心音.wav", base + "sound/wav_心音.wav"},
  };
  for (const auto& [game, real] : good) {
    char out[512];
    EXPECT_EQ(ResolveGamePath(game, out, sizeof out), 0) << game;
    EXPECT_EQ(std::string(out), real);
  }
  // Refused inputs are any ".." component, a path rooted at either separator, a drive letter with
  // or without a slash, and the empty string.
  const char* refused[] = {"..\\x.dat", "data\\..\\..\\etc\\passwd", "data/..", "..",
                           "\\etc\\passwd", "/etc/passwd", "C:\\x.dat", "c:x", ""};
  for (const char* game : refused) {
    // out starts non-empty so the check below proves that a refusal writes an empty string.
    char out[512] = "unchanged";
    EXPECT_EQ(ResolveGamePath(game, out, sizeof out), -1) << game;
    EXPECT_STREQ(out, "");
  }
  EXPECT_EQ(ResolveGamePath(nullptr, nullptr, 0), -1);
}

TEST(GamePaths, TooSmallABufferFails) {
  ScratchFolder folder;
  std::string real = folder.Path() + "/data/x.bmp";
  // out holds exactly the resolved path plus its terminator; one byte less must fail and leave out
  // empty.
  std::vector<char> out(real.size() + 1);
  EXPECT_EQ(ResolveGamePath("data\\x.bmp", out.data(), int(out.size())), 0);
  EXPECT_EQ(std::string(out.data()), real);
  EXPECT_EQ(ResolveGamePath("data\\x.bmp", out.data(), int(out.size()) - 1), -1);
  EXPECT_STREQ(out.data(), "");
}

}  // namespace
