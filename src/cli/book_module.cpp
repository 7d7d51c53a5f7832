// The writer of quendral-calc-book.so, the module that writes the calculation book for
// quendral-calc --book (see writer_module.h).

#include "cli/book_output.h"
#include "cli/module_entry.h"

// Writes the book the order describes (cli::writeBook); returns a WriterOutcome.
QUENDRAL_MODULE_EXPORT int quendral_calc_write_book(const quendral::cli::BookOrder* order) {
    return quendral::cli::writeInModule(order->message, [order] {
        quendral::cli::writeBook(*order->run, *order->path, *order->at, order->decimalSeparator,
                                 order->beam, *order->project);
    });
}
