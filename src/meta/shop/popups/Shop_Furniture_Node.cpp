/*
 * Fills a row in two steps: SetContent looks up the icon and texts for an item's id and count, and
 * Show puts ready-made values on the widgets.
 */
#include "meta/shop/popups/Shop_Furniture_Node.h"

#include "meta/shop/ItemTexts.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(Shop_Furniture_Node);

void Shop_Furniture_Node::SetContent(int id, int count) {
    Show(IconMgr::GetIcon(id), ItemTexts::Name(id), ItemTexts::Description(id), ItemTexts::Count(count));
}

void Shop_Furniture_Node::Show(const Sprite& icon, std::string name, std::string description, std::string count) {
    itemImage->SetSprite(icon);
    itemName->SetText(std::move(name));
    itemDesc->SetText(std::move(description));
    countText->SetText(std::move(count));
}
