// A player's pieces of furniture and unopened furniture boxes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

class Furniture {
public:
    static constexpr int kMostBoxes = 28;

    struct Record {
        std::map<std::string, FurnitureInfo> pieces;  // by uuid
        std::map<std::string, FurnitureBox> boxes;    // by uuid
        RECORD("Furniture", pieces, boxes)
    };

    struct Plays {
        /// The change of item FurnitureBoxCount, negative when a box was earned.
        ItemContent counterChange;
        std::optional<FurnitureBox> box;
    };

    explicit Furniture(const Account& account);

    static bool IsBox(int id) { return id >= ItemID::FurnitureBox1 && id <= ItemID::FurnitureBox5; }

    /// A new piece, in storage.
    FurnitureInfo AddPiece(int id) const;

    bool HasRoomForBox() const { return record.boxes.size() < kMostBoxes; }
    FurnitureBox AddBox(int id) const;

    /// Every fifth play earns a box. Without room for it, the counter waits at five.
    Plays CountPlays(int plays) const;
    /// Whether all of those plays would count: a grant of plays that can't is refused before it is paid for.
    bool TakesPlays(int plays) const;

    Record& record;

private:
    Account account;
};

}  // namespace servers
