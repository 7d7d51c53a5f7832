#include "ui/support/decimal_separator.h"

#include <QLocale>

#include "numeric/decimal_separator.h"

namespace quendral::ui {

char decimalSeparatorOf(const QLocale& locale) {
    return numeric::decimalSeparatorFor(locale.decimalPoint().toStdString());
}

}  // namespace quendral::ui
