// The blenders of the canvas: the scalar reference, the SSE2 baseline every x86-64 has, and
// the choice among them (AVX2 lives in canvas_blend_avx2.cpp, compiled for that target and
// used only when the processor reports it).
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/canvas_blend_kernel.h"
#include "platform/canvas_raster.h"

namespace canvas::raster {

namespace {

#ifdef __SSE2__
struct Sse2Ops {
  using V = __m128i;
  static constexpr int N = 4;
  static constexpr bool kFusedGather = false;  // SSE2 has no gather
  static V Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
  static void Store(uint32_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
  static V Zero() { return _mm_setzero_si128(); }
  static V Set16(int16_t x) { return _mm_set1_epi16(x); }
  static V Set32(int32_t x) { return _mm_set1_epi32(x); }
  static V Tint(int b, int g, int r) { return _mm_set_epi16(0, r, g, b, 0, r, g, b); }
  static V Lo8(V a) { return _mm_unpacklo_epi8(a, _mm_setzero_si128()); }
  static V Hi8(V a) { return _mm_unpackhi_epi8(a, _mm_setzero_si128()); }
  static V Pack16(V lo, V hi) { return _mm_packus_epi16(lo, hi); }
  static V Mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
  static V MulHi16(V a, V b) { return _mm_mulhi_epu16(a, b); }
  static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
  static V SubSat16(V a, V b) { return _mm_subs_epu16(a, b); }
  static V Eq32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
};
#endif

struct Dispatch {
  SpanTable table;
  int level = -1;
};

Dispatch dispatch;

int BestLevel();

const Dispatch& Ready() {
  if (dispatch.level < 0) SetSimdLevel(kAvx2);
  return dispatch;
}

int BestLevel() {
#if defined(__x86_64__) || defined(__i386__)
  if (Avx2Compiled() && __builtin_cpu_supports("avx2")) return kAvx2;
#endif
#ifdef __SSE2__
  return kSse2;
#else
  return kScalar;
#endif
}

}  // namespace

int ModeSlot(int mode) {
  switch (mode) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 10: return 5;
    default: return -1;
  }
}

void FillScalarTable(SpanTable& t) {
  using namespace blendkernel;
  FillScalarModeTable<kNone>(t);
  FillScalarModeTable<kAlpha>(t);
  FillScalarModeTable<kAdd>(t);
  FillScalarModeTable<kSub>(t);
  FillScalarModeTable<kMul>(t);
  FillScalarModeTable<kInv>(t);
}

void FillSse2Table(SpanTable& t) {
#ifdef __SSE2__
  blendkernel::FillVectorTable<Sse2Ops>(t);
#endif
}

int SetSimdLevel(int level) {
  int best = BestLevel();
  if (level > best) level = best;
  if (level < kScalar) level = kScalar;
  dispatch.table = SpanTable{};
  FillScalarTable(dispatch.table);
  if (level >= kSse2) FillSse2Table(dispatch.table);
  if (level >= kAvx2) FillAvx2Table(dispatch.table);
  dispatch.level = level;
  return level;
}

int CurrentSimdLevel() { return Ready().level; }

bool LeavesPixelsAlone(const BlendSetup& b) { return b.mode != 0 && b.a <= 0; }

namespace {

struct Choice {
  int slot, keyed, tinted;
};

Choice Choose(const BlendSetup& b) {
  int slot = ModeSlot(b.mode);
  if (slot < 0) slot = 0;
  // Alpha at full strength is a plain copy; the copy loop is the cheaper of the two.
  if (slot == 1 && b.a >= 255) slot = 0;
  bool tinted = b.tintR != 255 || b.tintG != 255 || b.tintB != 255;
  return {slot, b.keyed ? 1 : 0, tinted ? 1 : 0};
}

}  // namespace

SpanFn PickSpanFn(const BlendSetup& b) {
  Choice c = Choose(b);
  return Ready().table.span[c.slot][c.keyed][c.tinted];
}

RowZoomFn PickRowZoomFn() { return Ready().table.rowZoom; }

GatherFn PickGatherFn(const BlendSetup& b) {
  Choice c = Choose(b);
  return Ready().table.gather[c.slot][c.keyed][c.tinted];
}

void FillSpan(uint32_t* dst, int n, uint32_t color, const BlendSetup& b) {
  // The tint is folded into the colour once, with the same rounding the blenders use, and
  // the constant is blended from a small repeated block.
  uint32_t r = Div255((color >> 16 & 255) * uint32_t(b.tintR));
  uint32_t g = Div255((color >> 8 & 255) * uint32_t(b.tintG));
  uint32_t bl = Div255((color & 255) * uint32_t(b.tintB));
  uint32_t c = r << 16 | g << 8 | bl;
  BlendSetup plain = b;
  plain.keyed = false;
  plain.tintR = plain.tintG = plain.tintB = 255;
  SpanFn fn = PickSpanFn(plain);
  constexpr int kBlock = 64;
  uint32_t block[kBlock];
  for (int i = 0; i < kBlock && i < n; ++i) block[i] = c;
  while (n > 0) {
    int k = n < kBlock ? n : kBlock;
    fn(dst, block, k, plain);
    dst += k;
    n -= k;
  }
}

}  // namespace canvas::raster
