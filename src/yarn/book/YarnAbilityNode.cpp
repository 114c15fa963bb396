/*
 * Passes a click on the node to whatever onTooltip holds at that moment.
 */
#include "yarn/book/YarnAbilityNode.h"

REGISTER_COMPONENT(YarnAbilityNode);

void YarnAbilityNode::OnLoad() {
    tooltipBtn->onClick.Add(this, [this] { Call(onTooltip); });
}
