// What every list shows of a collection: its icon, its name and its ability.
#pragma once

#include "data/tables/YarnTables.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class CollectionCard : public Component {
public:
    // The ability at the player's level of the collection, or at the first when it is not owned.
    static const AbilityData* AbilityOf(const CollectionData& collection);
    static bool CanEquip(int collectionId);

protected:
    void ShowCollection(const CollectionData& collection) const;

    Child<Image> collectionIcon{this, "collectionIcon"};

private:
    Child<Label> collectionTitle{this, "collectionTitle"};
    Child<Label> abilityDesc{this, "abilityDesc"};
};
