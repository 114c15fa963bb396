/*
 * Registers the component; its enabled state drives the node's blocks flag.
 */
#include "ui/widgets/EmptyImage.h"

REGISTER_COMPONENT(EmptyImage);
