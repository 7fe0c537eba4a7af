#include "number_text_c_locale.h"

#include <cstdlib>
#include <locale.h>

namespace {

locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return classic;
}

} // namespace

double ReadCLocaleDouble(const char* text)
{
    return strtod_l(text, nullptr, ClassicLocale());
}
