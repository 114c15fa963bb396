/*
 * Turns the use of an empty or destroyed Ref into a std::logic_error that names its pointer type.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include <fmt/format.h>

void ThrowGone(const char* what) {
    throw std::logic_error(fmt::format("used an empty or destroyed handle ({})", what));
}
