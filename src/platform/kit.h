// The game kit: every operation the game calls for the window, drawing, images, sound,
// input, data files and the clock. The game sees nothing else of the platform; SDL lives
// behind this header only. Handles are ints and -1 means failure, as everywhere in the game.
//
// Paths are given the game's way, with backslashes ("data\\x.bmp"); the kit turns them
// into real paths under the program folder (the folder that holds the executable).
#pragma once

#include <cstdint>

// ---- Window -------------------------------------------------------------------------
int ChangeWindowMode(int windowed);            // before InitKit; 1 = windowed
int AllowWindowResize(int allow, int stretch);
int SetWindowScale(double x, double y);        // y of -1 means "as x"
int SetWindowTitle(const char* title);
int InitKit();                                 // 0 or -1
int EndKit();
int PumpMessages();                            // negative once the window was closed
int SetScreenMode(int w, int h, int bits, int hz);
int SetClipRect(int x1, int y1, int x2, int y2);  // x2, y2 exclusive

// ---- Frame --------------------------------------------------------------------------
constexpr int kBackBuffer = -2;
int SetDrawTarget(int target);                 // kBackBuffer or an image made by CreateImage
int ClearScreen();                             // the draw target to black
int FlipScreen();                              // present the back buffer
int WaitVerticalBlank(int count);
int GetVideoMemory(int* total, int* free);

// ---- Draw state ---------------------------------------------------------------------
enum BlendMode { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2, kBlendSub = 3,
                 kBlendMul = 4, kBlendInvAlpha = 10 };
int SetBlendMode(int mode, int param);         // param 0..255
int SetDrawTint(int r, int g, int b);          // 255, 255, 255 = no tint
uint32_t MakeColor(int r, int g, int b);       // 0x00RRGGBB

// ---- Drawing ------------------------------------------------------------------------
// Angles are radians, clockwise on screen. Centres may lie between pixels.
int DrawImageRotated(double cx, double cy, double scale, double angle, int image,
                     int transparent, int mirror);
int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
int DrawImageQuad(double x1, double y1, double x2, double y2,   // top-left, top-right,
                  double x3, double y3, double x4, double y4,   // bottom-right, bottom-left
                  int image, int transparent);
int DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int image,
                  int transparent, int mirror);
int DrawLineSegment(int x1, int y1, int x2, int y2, uint32_t color, int thickness);
int DrawFilledBox(int x1, int y1, int x2, int y2, uint32_t color);  // x2, y2 exclusive
int DrawSystemText(int x, int y, const char* utf8, uint32_t color, uint32_t edgeColor);
int SetTextSize(int size);

// ---- Images -------------------------------------------------------------------------
int LoadImageFile(const char* path);
int LoadImageGrid(const char* path, int count, int columns, int rows, int cellW, int cellH,
                  int* handles);               // 0 or -1
int DeriveSubImage(int x, int y, int w, int h, int source);  // shares the source's pixels
int CreateImage(int w, int h);
int CaptureScreenToImage(int x1, int y1, int x2, int y2, int image);
int DeleteImage(int image);
int DeleteAllImages();
int SaveDrawScreen(int x1, int y1, int x2, int y2, const char* path, int format);  // 0 = BMP
// The same to a real path, for the save files, whose folder the game chooses itself.
int SaveDrawScreenToFile(int x1, int y1, int x2, int y2, const char* realPath, int format);
int GetImageSize(int image, int* w, int* h);

// ---- Sound --------------------------------------------------------------------------
enum PlayType { kPlayNormal = 0, kPlayBack = 1, kPlayLoop = 3 };
int SetSoundLoadMode(int mode);                // 3 = stream long files
int LoadSoundHandle(const char* path, int buffers, int unused);
int PlaySoundHandle(int sound, int playType, int fromStart);
int StopSoundHandle(int sound);
int IsSoundHandlePlaying(int sound);           // 1 or 0
int SetSoundHandleVolume(int volume, int sound);  // 0..255
int SetSoundHandleLoopPoint(int ms, int sound);   // -1 = no loop point
int DeleteSoundHandle(int sound);
int DeleteAllSoundHandles();

// ---- Input --------------------------------------------------------------------------
// Pad word: bit 0 down, 1 left, 2 right, 3 up, bit 3 + n button n (n = 1..28).
int ReadPadState(int pad);
int IsKeyDown(int dikCode);                    // DirectInput key codes (Esc = 1)

// ---- Data files and time ------------------------------------------------------------
int UseArchiveFiles(int use);
int SetArchiveExtension(const char* ext);
int OpenDataFile(const char* path);            // a file handle or -1 (0 is never a handle)
int ReadDataLine(char* buffer, int size, int file);  // -1 at the end of the file
int ReadDataChar(int file);                    // a byte 0..255 or -1
int CloseDataFile(int file);
int GetMilliseconds();                         // 31-bit millisecond count
struct LocalDateTime { int year, month, day, hour, minute, second; };
int GetLocalDateTime(LocalDateTime* out);

// ---- Message boxes ------------------------------------------------------------------
enum MessageBoxKind { kBoxOk = 0, kBoxYesNoQuestion = 1 };
// Returns 1 for Yes (or OK), 0 for No. Works before InitKit and after EndKit.
int ShowMessageBox(const char* utf8Text, const char* utf8Caption, int kind);

// ---- Files beside the program -------------------------------------------------------
// The real path of a game path ("save\\rank_list.dat" -> <program folder>/save/rank_list.dat).
// Writes at most size bytes including the terminator; 0 or -1 when it does not fit.
int ResolveGamePath(const char* gamePath, char* out, int size);
// 1 when the game runs installed: the program in PREFIX/bin (or PREFIX/games) and its data
// in PREFIX/share/kestrune2, which is then the program folder. An installed game writes
// nothing there; its saves live in the player's data folder.
int ProgramIsInstalled();

// ---- Pacing -------------------------------------------------------------------------
// 1 when the frame driver should hold frames to their 17 ms; 0 when run unpaced.
int FramePacing();
void SleepMilliseconds(int ms);

// ---- Start-up question --------------------------------------------------------------
// The answer to "full screen?" given on the command line: -1 ask the player, 0 windowed,
// 1 full screen.
int FullScreenAnswerPreset();
// The replay file named on the command line, "" without one.
const char* ReplayFilePreset();
