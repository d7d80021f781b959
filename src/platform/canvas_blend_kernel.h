// Inside the canvas: the blend loops written once for any vector width. Each instruction
// set's file includes this after choosing its target and instantiates it with its own
// register operations (O), so the same source yields the SSE2 and the AVX2 code. Everything
// here has internal linkage on purpose: an AVX2 instantiation must never be merged with, or
// stand in for, the baseline one at link time.
//
// O provides: V, N (pixels per register), Load, Store, Zero, Set16, Set32, Tint, Lo8, Hi8,
// Pack16, Mul16, MulHi16, Add16, Sub16, SubSat16, Eq32, And, AndNot (~a & b), Or; for the
// fused gather also Add32, Steps (k * step in lane k), TexelIndex and Gather.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/canvas_raster.h"

namespace {

namespace blendkernel {

using canvas::raster::BlendSetup;
using canvas::raster::Div255;

enum Slot { kNone = 0, kAlpha, kAdd, kSub, kMul, kInv };

// One channel, exactly the arithmetic of canvas_raster.h.
template <int M>
inline uint32_t Channel(uint32_t s, uint32_t d, uint32_t a) {
  if constexpr (M == kNone) return s;
  if constexpr (M == kAlpha) return Div255(s * a + d * (255 - a));
  if constexpr (M == kAdd) {
    uint32_t r = d + Div255(s * a);
    return r > 255 ? 255 : r;
  }
  if constexpr (M == kSub) {
    uint32_t sa = Div255(s * a);
    return d > sa ? d - sa : 0;
  }
  if constexpr (M == kMul) return Div255(d * (Div255(s * a) + 255 - a));
  if constexpr (M == kInv) return Div255((255 - s) * a + d * (255 - a));
  return d;
}

template <int M, bool Keyed, bool Tinted>
inline uint32_t Pixel(uint32_t src, uint32_t dst, const BlendSetup& b) {
  if (Keyed && (src & 0xFFFFFF) == 0) return dst;
  uint32_t sr = src >> 16 & 255, sg = src >> 8 & 255, sb = src & 255;
  if (Tinted) {
    sr = Div255(sr * uint32_t(b.tintR));
    sg = Div255(sg * uint32_t(b.tintG));
    sb = Div255(sb * uint32_t(b.tintB));
  }
  uint32_t a = uint32_t(b.a);
  return Channel<M>(sr, dst >> 16 & 255, a) << 16 | Channel<M>(sg, dst >> 8 & 255, a) << 8 |
         Channel<M>(sb, dst & 255, a);
}

template <int M, bool Keyed, bool Tinted>
void ScalarSpan(uint32_t* dst, const uint32_t* src, int n, const BlendSetup& b) {
  for (int i = 0; i < n; ++i) dst[i] = Pixel<M, Keyed, Tinted>(src[i], dst[i], b);
}

// Any blender behind a gather: texels are first collected into a small buffer.
template <void (*Span)(uint32_t*, const uint32_t*, int, const BlendSetup&)>
void BufferedGather(uint32_t* dst, int n, const uint32_t* image, int pitch, uint32_t u,
                    uint32_t v, uint32_t du, uint32_t dv, const BlendSetup& b) {
  constexpr int kBuffer = 256;
  uint32_t texels[kBuffer];
  while (n > 0) {
    int k = n < kBuffer ? n : kBuffer;
    for (int i = 0; i < k; ++i, u += du, v += dv)
      texels[i] = image[int(v >> 16) * pitch + int(u >> 16)];
    Span(dst, texels, k, b);
    dst += k;
    n -= k;
  }
}

// The vector form of Pixel for O::N pixels at once. In the 16-bit lanes each pixel's
// channels sit as (b, g, r, 0).
template <class O, int M, bool Keyed, bool Tinted>
struct Blender {
  using V = typename O::V;
  V zero, a16, ia16, c128, c257, c255, rgb, tint;

  explicit Blender(const BlendSetup& b)
      : zero(O::Zero()),
        a16(O::Set16(int16_t(b.a))),
        ia16(O::Set16(int16_t(255 - b.a))),
        c128(O::Set16(128)),
        c257(O::Set16(257)),
        c255(O::Set16(255)),
        rgb(O::Set32(0x00FFFFFF)),
        tint(O::Tint(b.tintB, b.tintG, b.tintR)) {}

  V Div(V t) const { return O::MulHi16(O::Add16(t, c128), c257); }

  V Lanes(V s, V d) const {
    if constexpr (M == kNone) {
      return s;
    } else if constexpr (M == kAlpha) {
      return Div(O::Add16(O::Mul16(s, a16), O::Mul16(d, ia16)));
    } else if constexpr (M == kAdd) {
      return O::Add16(d, Div(O::Mul16(s, a16)));  // the pack saturates at 255
    } else if constexpr (M == kSub) {
      return O::SubSat16(d, Div(O::Mul16(s, a16)));
    } else if constexpr (M == kMul) {
      return Div(O::Mul16(d, O::Add16(Div(O::Mul16(s, a16)), ia16)));
    } else {
      return Div(O::Add16(O::Mul16(O::Sub16(c255, s), a16), O::Mul16(d, ia16)));
    }
  }

  V operator()(V s, V d) const {
    V slo = O::Lo8(s), shi = O::Hi8(s);
    if constexpr (Tinted) {
      slo = Div(O::Mul16(slo, tint));
      shi = Div(O::Mul16(shi, tint));
    }
    V r = O::And(O::Pack16(Lanes(slo, O::Lo8(d)), Lanes(shi, O::Hi8(d))), rgb);
    if constexpr (Keyed) {
      V key = O::Eq32(O::And(s, rgb), zero);
      r = O::Or(O::And(key, d), O::AndNot(key, r));
    }
    return r;
  }
};

// Runs shorter than a register go through a padded copy.
template <class O, class B>
inline void ShortRun(uint32_t* dst, const uint32_t* src, int n, const B& blend) {
  uint32_t s[O::N] = {}, d[O::N] = {};
  std::memcpy(s, src, size_t(n) * 4);
  std::memcpy(d, dst, size_t(n) * 4);
  O::Store(d, blend(O::Load(s), O::Load(d)));
  std::memcpy(dst, d, size_t(n) * 4);
}

// The last, partial register of a run is done as the full register that ends at the run's
// end, computed from the pixels as they were before the loop and stored after it: the pixels
// it shares with the loop's last register get the very same values again.
template <class O, int M, bool Keyed, bool Tinted>
void VectorSpan(uint32_t* dst, const uint32_t* src, int n, const BlendSetup& b) {
  using V = typename O::V;
  const Blender<O, M, Keyed, Tinted> blend(b);
  if (n < O::N) {
    if (n > 0) ShortRun<O>(dst, src, n, blend);
    return;
  }
  const V last = blend(O::Load(src + n - O::N), O::Load(dst + n - O::N));
  for (int i = 0; i + O::N <= n; i += O::N) O::Store(dst + i, blend(O::Load(src + i), O::Load(dst + i)));
  O::Store(dst + n - O::N, last);
}

// Sampling and blending in one pass, the texels never leaving the registers.
template <class O, int M, bool Keyed, bool Tinted>
void VectorGather(uint32_t* dst, int n, const uint32_t* image, int pitch, uint32_t u, uint32_t v,
                  uint32_t du, uint32_t dv, const BlendSetup& b) {
  using V = typename O::V;
  const Blender<O, M, Keyed, Tinted> blend(b);
  const V duLanes = O::Steps(du), dvLanes = O::Steps(dv);
  const V duAll = O::Set32(int32_t(du * O::N)), dvAll = O::Set32(int32_t(dv * O::N));
  const V rowStep = O::Set32(int32_t(uint32_t(pitch) << 16 | 1u));
  auto texels = [&](uint32_t u0, uint32_t v0, V* uu, V* vv) {
    *uu = O::Add32(O::Set32(int32_t(u0)), duLanes);
    *vv = O::Add32(O::Set32(int32_t(v0)), dvLanes);
  };
  V uu, vv;
  if (n < O::N) {
    if (n <= 0) return;
    // Lanes past the run repeat its first texel, so every lane reads inside the image.
    uint32_t us[O::N], vs[O::N];
    for (int k = 0; k < O::N; ++k) {
      int j = k < n ? k : 0;
      us[k] = u + uint32_t(j) * du;
      vs[k] = v + uint32_t(j) * dv;
    }
    uint32_t d[O::N] = {};
    std::memcpy(d, dst, size_t(n) * 4);
    V s = O::Gather(image, O::TexelIndex(O::Load(us), O::Load(vs), rowStep));
    O::Store(d, blend(s, O::Load(d)));
    std::memcpy(dst, d, size_t(n) * 4);
    return;
  }
  texels(u + uint32_t(n - O::N) * du, v + uint32_t(n - O::N) * dv, &uu, &vv);
  const V last = blend(O::Gather(image, O::TexelIndex(uu, vv, rowStep)), O::Load(dst + n - O::N));
  texels(u, v, &uu, &vv);
  for (int i = 0; i + O::N <= n; i += O::N) {
    V s = O::Gather(image, O::TexelIndex(uu, vv, rowStep));
    O::Store(dst + i, blend(s, O::Load(dst + i)));
    uu = O::Add32(uu, duAll);
    vv = O::Add32(vv, dvAll);
  }
  O::Store(dst + n - O::N, last);
}

template <class O, int M>
void FillModeTable(canvas::raster::SpanTable& t) {
  t.span[M][0][0] = &VectorSpan<O, M, false, false>;
  t.span[M][0][1] = &VectorSpan<O, M, false, true>;
  t.span[M][1][0] = &VectorSpan<O, M, true, false>;
  t.span[M][1][1] = &VectorSpan<O, M, true, true>;
  if constexpr (O::kFusedGather) {
    t.gather[M][0][0] = &VectorGather<O, M, false, false>;
    t.gather[M][0][1] = &VectorGather<O, M, false, true>;
    t.gather[M][1][0] = &VectorGather<O, M, true, false>;
    t.gather[M][1][1] = &VectorGather<O, M, true, true>;
  } else {
    t.gather[M][0][0] = &BufferedGather<&VectorSpan<O, M, false, false>>;
    t.gather[M][0][1] = &BufferedGather<&VectorSpan<O, M, false, true>>;
    t.gather[M][1][0] = &BufferedGather<&VectorSpan<O, M, true, false>>;
    t.gather[M][1][1] = &BufferedGather<&VectorSpan<O, M, true, true>>;
  }
}

template <class O>
void FillVectorTable(canvas::raster::SpanTable& t) {
  FillModeTable<O, kNone>(t);
  FillModeTable<O, kAlpha>(t);
  FillModeTable<O, kAdd>(t);
  FillModeTable<O, kSub>(t);
  FillModeTable<O, kMul>(t);
  FillModeTable<O, kInv>(t);
}

template <int M>
void FillScalarModeTable(canvas::raster::SpanTable& t) {
  t.span[M][0][0] = &ScalarSpan<M, false, false>;
  t.span[M][0][1] = &ScalarSpan<M, false, true>;
  t.span[M][1][0] = &ScalarSpan<M, true, false>;
  t.span[M][1][1] = &ScalarSpan<M, true, true>;
  t.gather[M][0][0] = &BufferedGather<&ScalarSpan<M, false, false>>;
  t.gather[M][0][1] = &BufferedGather<&ScalarSpan<M, false, true>>;
  t.gather[M][1][0] = &BufferedGather<&ScalarSpan<M, true, false>>;
  t.gather[M][1][1] = &BufferedGather<&ScalarSpan<M, true, true>>;
}

}  // namespace blendkernel

}  // namespace
