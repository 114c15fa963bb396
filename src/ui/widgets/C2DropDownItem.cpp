/*
 * Copies an option into the label and the image, where the item has them.
 */
#include "ui/widgets/C2DropDownItem.h"

REGISTER_COMPONENT(C2DropDownItem);

void C2DropDownItem::SetOptionData(const OptionData& option) {
    if (label) label->SetText(option.text);
    if (image) image->SetSprite(option.image);
}
