#pragma once

#include <array>
#include <cstdint>

#include "numeric/extended.h"
#include "numeric/internal/x87.h"

namespace quendral::numeric {

// The six-byte real in which every calculation stores its quantities between steps.
//   byte 0: exponent, biased by 129 (0 means the value is zero)
//   bytes 1..5: 39 fraction bits, least significant first; bit 7 of byte 5 is the sign
// Value: (-1)^sign * (1 + fraction / 2^39) * 2^(exponent - 129).
// Range: 2^-128 (about 2.9E-39) to (2 - 2^-39) * 2^126 (about 1.7E38).
//   Real48::store(0.1L).bytes() == {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}
//   Real48::store(125).bytes()  == {0x87, 0x00, 0x00, 0x00, 0x00, 0x7A}
class Real48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    static constexpr int kExponentBias = 129;
    static constexpr int kFractionBits = 39;
    static constexpr std::uint8_t kSignBit = 0x80;  // in byte 5

    constexpr Real48() = default;

    // Rounds the 64-bit significand to 40 bits, halves away from zero (a carry raises the
    // exponent). A result below 2^-128 in magnitude, zero included, becomes plus zero.
    // Throws UserError kFloatOverflow above the range and for infinities and NaNs.
    static Real48 store(Ext x);

    static constexpr Real48 fromBytes(const Bytes& bytes) { return Real48(bytes); }

    // Exact; an exponent byte of 0 gives plus zero.
    Ext load() const;

    constexpr const Bytes& bytes() const { return bytes_; }

private:
    constexpr explicit Real48(const Bytes& bytes) : bytes_(bytes) {}

    Bytes bytes_{};
};

namespace detail {
[[noreturn]] void throwFloatOverflow();
}  // namespace detail

// The value after a round trip through 48-bit storage, as every stored quantity is used:
// exactly Real48::store(x).load(), with the same errors, worked out without the six bytes.
// Inline: Calculate stores every quantity it reads or computes.
//   stored(0.1L).value() == 0.10000000000002274...
inline Ext stored(Ext x) {
    const detail::ExtBits bits = detail::bitsOf(*reinterpret_cast<const long double*>(&x));
    const int biased = bits.signExponent & 0x7FFF;
    if (biased == 0x7FFF) detail::throwFloatOverflow();  // infinity or NaN
    const std::uint64_t m = bits.significand;
    // Zero, an extended denormal (far below 2^-128) or an unnormal encoding: plus zero.
    if (biased == 0 || (m >> 63) == 0) return Ext(0.0L);
    // The top 40 bits and the 41st added; a carry out raises the exponent.
    std::uint64_t top = (m >> 24) + ((m >> 23) & 1);
    int unbiased = biased - detail::kExtBias;
    if (top >> 40) {
        top >>= 1;
        ++unbiased;
    }
    const int e = unbiased + Real48::kExponentBias;
    if (e <= 0) return Ext(0.0L);  // below the range
    if (e > 255) detail::throwFloatOverflow();
    const auto signExponent =
        static_cast<std::uint16_t>((unbiased + detail::kExtBias) | (bits.signExponent & 0x8000));
    return Ext(detail::fromBits(top << 24, signExponent));
}

}  // namespace quendral::numeric
