#pragma once

// What quendral-calc's writer modules share at their entry points (see writer_module.h).

#include <exception>
#include <string>
#include <string_view>

#include "cli/writer_module.h"
#include "numeric/error.h"

// An entry point of a module: unmangled and exported, while everything else the module holds
// stays inside it.
#define QUENDRAL_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace quendral::cli {

// Runs write(), and tells how it ended without letting an exception leave the module: a
// UserError's message (Refused) or another exception's what() (Failed) goes to *message.
template <class Write>
int writeInModule(std::string* message, Write write) noexcept {
    const auto failed = [message](WriterOutcome outcome, std::string_view text) {
        try {
            message->assign(text);
        } catch (...) {
            // No memory left even for the message: the outcome alone tells.
        }
        return static_cast<int>(outcome);
    };
    try {
        write();
        return static_cast<int>(WriterOutcome::Written);
    } catch (const UserError& error) {
        return failed(WriterOutcome::Refused, error.message());
    } catch (const std::exception& error) {
        return failed(WriterOutcome::Failed, error.what());
    } catch (...) {
        return failed(WriterOutcome::Failed, "Unknown error");
    }
}

}  // namespace quendral::cli
