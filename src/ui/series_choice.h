// The standard value page's series choice: each item carries its series as
// its client object, so that the order is written once (kAllSeries).
#pragma once

#include "e_series.h"

class wxChoice;

// The series of the chosen item; E24 when none is chosen.
ESeries ChosenSeries(const wxChoice* choice);
