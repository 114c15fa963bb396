/*
 * Registers the popup as a component; its only override sits in the class.
 */
#include "ui/popups/Pop_Preview.h"

REGISTER_COMPONENT(Pop_Preview);
