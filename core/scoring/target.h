#pragma once

#include "plan/records.h"

namespace tovrika::scoring {

// Whether a measure has a target that can be scored. Progress is computed for any measure,
// but the reader, the builder, the measure form and borrowing from the library refuse or
// flag a measure whose target this rejects.
bool isTargetComplete(const plan::DraftMeasure& measure);

}  // namespace tovrika::scoring
