// The writer of quendral-calc-report.so, the module that writes the calculation report for
// quendral-calc --report (see writer_module.h).

#include "cli/module_entry.h"
#include "cli/report_output.h"

// Writes the report the order describes (cli::writeReport); returns a WriterOutcome.
QUENDRAL_MODULE_EXPORT int quendral_calc_write_report(const quendral::cli::ReportOrder* order) {
    return quendral::cli::writeInModule(order->message, [order] {
        quendral::cli::writeReport(*order->sheet, *order->path, *order->at,
                                   order->decimalSeparator);
    });
}
