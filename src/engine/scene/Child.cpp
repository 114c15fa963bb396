/*
 * Hands out a bound target, or throws when there is none or it is gone.
 */
#include "engine/scene/Child.h"

#include <stdexcept>

void* Binding::At(size_t index) const {
    // A negative index arrives as a huge size_t and fails here too; the cast shows it as negative
    // again.
    if (index >= targets.size())
        throw std::out_of_range(fmt::format("there is no child \"{}\"[{}]", name, static_cast<int>(index)));
    if (targets[index].life.Gone()) ThrowGone(name);
    return targets[index].object;
}
