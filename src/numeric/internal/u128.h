#pragma once
// The compiler's unsigned 128-bit integer (internal to quendral_numeric): exact products of
// two 64-bit numbers and exact quotients of a 128-bit number, for the number texts.

namespace quendral::numeric::detail {

__extension__ typedef unsigned __int128 u128;

}  // namespace quendral::numeric::detail
