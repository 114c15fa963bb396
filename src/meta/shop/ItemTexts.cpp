/*
 * Builds text keys from an item's id, with separate patterns for furniture, yarn and everything
 * else.
 */
#include "meta/shop/ItemTexts.h"

#include "data/DataMgr.h"
#include "data/ItemKinds.h"
#include "engine/text/Format.h"

std::string ItemTexts::Name(int id) {
    if (ItemKinds::IsFurniture(id)) return DataMgr::GetString(Format("_furniture_name_{0}", id));
    // Id 12 looks up "_yarn_name_12" if it is yarn and "_item_12" if it is not.
    return DataMgr::GetString(Format(ItemKinds::IsYarn(id) ? "_yarn_name_{0}" : "_item_{0}", id));
}

std::string ItemTexts::Description(int id) {
    if (ItemKinds::IsFurniture(id)) return DataMgr::GetString(Format("_furniture_desc_{0}", id));
    return DataMgr::GetString(Format(ItemKinds::IsYarn(id) ? "_yarn_desc_{0}" : "_item_{0}_description", id));
}

std::string ItemTexts::Count(int count) {
    return Format("x{0}", count);
}
