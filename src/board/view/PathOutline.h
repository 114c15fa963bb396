// The closed outline that the line world draws around a path.
#pragma once

#include "board/model/BoardModel.h"

// Up the path's left side and back down its right, in the board's world; nothing for fewer than two cells.
std::vector<Vec2> PathOutline(const BoardModel& model, const Cells& path);
