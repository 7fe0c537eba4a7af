// Windows and the others: the toolkit scales by the monitor's dpi in its DIP
// conversions, and there is nothing more to apply.
#include "scale.h"

double TextScale(const wxWindow*)
{
    return 1.0;
}
