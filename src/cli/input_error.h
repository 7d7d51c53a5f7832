#pragma once

#include "numeric/error.h"

namespace quendral::cli {

// A problem with how the command was called or with its input file: unknown option or field
// name, unreadable file, malformed line. Ends the program with status 2. message() is the
// message for standard error, naming the line where there is one, whole: a text quoted in it
// may hold NUL bytes, where what() stops.
//   InputError("line 1: '" + text + "' is not a design code ...").message() -> all of it
class InputError : public UserError {
public:
    using UserError::UserError;
};

}  // namespace quendral::cli
