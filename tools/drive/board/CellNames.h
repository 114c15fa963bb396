// How a script names cells of the board; docs/driver.md lists the forms.
#pragma once

#include <string_view>

#include "board/model/BoardModel.h"

namespace drive {

// These throw Failure when the board has no such thing.
const LineNode& LineNamed(const BoardModel& model, std::string_view name);
Cells CellsNamed(const BoardModel& model, std::string_view name);

}  // namespace drive
