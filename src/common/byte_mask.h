#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace editor {

// Bit i set where block[i] == c, for the 64 bytes at `block`: line ends are
// found a block at a time rather than by a search per line, which costs more
// than the line itself in a file of short lines.
inline std::uint64_t byteMask64(const char* block, char c) {
  std::uint64_t mask = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(c);
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
    mask |= static_cast<std::uint64_t>(bits & 0xFFFFu) << (16 * part);
  }
#else
  for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(block[i] == c) << i;
#endif
  return mask;
}

// The number of bits set, without a library call where the processor has no
// instruction for it.
inline int bitCount64(std::uint64_t x) {
#if defined(__POPCNT__)
  return __builtin_popcountll(x);
#else
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

}  // namespace editor
