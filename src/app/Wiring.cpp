#include "app/Wiring.h"

Wiring::Wiring() = default;

Wiring::~Wiring() = default;
