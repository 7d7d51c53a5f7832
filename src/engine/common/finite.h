#pragma once

// Numbers of the codes in force are doubles: a design never shows one that is not finite.
namespace quendral::engine {

// x when it is finite; otherwise throws UserError: "Floating point overflow" for an infinity,
// "Invalid floating point operation" for a NaN. No field ever shows a non-finite number.
double finite(double x);

}  // namespace quendral::engine
