// The AVX2 blenders: eight pixels per step. This file alone is compiled for AVX2 (by the
// target pragma below, so the build needs no special flags); the canvas calls into it only
// after the processor has reported AVX2. Nothing from the standard library is used after the
// pragma, so no out-of-line AVX2 copy of a shared inline function can reach other code.
#include <cstdint>

#include "platform/canvas_raster.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

#include "platform/canvas_blend_kernel.h"

namespace {

struct Avx2Ops {
  using V = __m256i;
  static constexpr int N = 8;
  static constexpr bool kFusedGather = true;
  static V Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
  static void Store(uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
  static V Zero() { return _mm256_setzero_si256(); }
  static V Set16(int16_t x) { return _mm256_set1_epi16(x); }
  static V Set32(int32_t x) { return _mm256_set1_epi32(x); }
  static V Tint(int b, int g, int r) {
    return _mm256_set1_epi64x(int64_t(uint64_t(uint16_t(b)) | uint64_t(uint16_t(g)) << 16 |
                                      uint64_t(uint16_t(r)) << 32));
  }
  // Unpack and pack both work within each 128-bit half, so a round trip keeps pixel order.
  static V Lo8(V a) { return _mm256_unpacklo_epi8(a, _mm256_setzero_si256()); }
  static V Hi8(V a) { return _mm256_unpackhi_epi8(a, _mm256_setzero_si256()); }
  static V Pack16(V lo, V hi) { return _mm256_packus_epi16(lo, hi); }
  static V Mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
  static V MulHi16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
  static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V SubSat16(V a, V b) { return _mm256_subs_epu16(a, b); }
  static V Eq32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  static V Add32(V a, V b) { return _mm256_add_epi32(a, b); }
  static V Steps(uint32_t step) {
    return _mm256_mullo_epi32(_mm256_set1_epi32(int32_t(step)),
                              _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  }
  // Texel index (v >> 16) * pitch + (u >> 16) in one multiply-add: row and column are both
  // below 16384 and the pitch below 32768, so they fit the signed 16-bit halves. rowStep
  // holds pitch << 16 | 1.
  static V TexelIndex(V u, V v, V rowStep) {
    return _mm256_madd_epi16(_mm256_blend_epi16(_mm256_srli_epi32(u, 16), v, 0xAA), rowStep);
  }
  static V Gather(const uint32_t* image, V index) {
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(image), index, 4);
  }
};

// Eight pixels of a magnified row span at most seven texels, so one load of the eight texels
// from the first one and a lane permute give all eight pixels.
void RowZoom(uint32_t* dst, int n, const uint32_t* row, int rowW, uint32_t u, uint32_t du) {
  const __m256i steps = Avx2Ops::Steps(du);
  const __m256i step8 = _mm256_set1_epi32(int32_t(du * 8));
  __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(int32_t(u)), steps);
  int i = 0;
  for (; i + 8 <= n; i += 8, u += 8 * du) {
    int base = int(u >> 16);
    if (base + 8 > rowW) break;  // the load would run past the row
    __m256i index = _mm256_sub_epi32(_mm256_srli_epi32(uu, 16), _mm256_set1_epi32(base));
    __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + base));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                        _mm256_permutevar8x32_epi32(texels, index));
    uu = _mm256_add_epi32(uu, step8);
  }
  for (; i < n; ++i, u += du) dst[i] = row[u >> 16];
}

void FillTable(canvas::raster::SpanTable& t) {
  blendkernel::FillVectorTable<Avx2Ops>(t);
  t.rowZoom = &RowZoom;
}

}  // namespace

#pragma GCC pop_options

namespace canvas::raster {
void FillAvx2Table(SpanTable& t) { FillTable(t); }
bool Avx2Compiled() { return true; }
}  // namespace canvas::raster

#else

namespace canvas::raster {
void FillAvx2Table(SpanTable&) {}
bool Avx2Compiled() { return false; }
}  // namespace canvas::raster

#endif
