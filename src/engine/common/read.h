#pragma once

#include <utility>
#include <variant>

#include "numeric/error.h"

namespace quendral::engine {

// A value read from a field's text, or the error its parse raised. A design reads all its
// texts first and works on values afterwards; an error in a text is raised again where the
// design first needs that value, so the steps before it still count, as they do when the
// user corrects the text.
//   Read<int>::of([] { return 20; }).get()                       -> 20
//   Read<int>::of([]() -> int { throw UserError("x"); }).get()   throws UserError "x"
template <typename T>
class Read {
public:
    template <typename Parse>
    static Read of(Parse&& parse) {
        try {
            return Read(std::forward<Parse>(parse)());
        } catch (const UserError& error) {
            return Read(error);
        }
    }

    // The value; throws the parse's error when there is none.
    const T& get() const {
        if (const auto* error = std::get_if<UserError>(&state_)) throw *error;
        return std::get<T>(state_);
    }

private:
    explicit Read(T value) : state_(std::move(value)) {}
    explicit Read(const UserError& error) : state_(error) {}

    std::variant<T, UserError> state_;
};

}  // namespace quendral::engine
