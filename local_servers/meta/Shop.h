// Selling entries of the shop table. Each thousand of shop ids is a shelf with rules of its own.
#pragma once

#include <map>

#include "local_servers/realm/Account.h"

namespace servers {

/// One purchase under way, with the reply that reports it.
struct Sale {
    const Account& account;
    const ShopData& entry;
    OneMessage::ShopBuy& reply;

    /// Takes the entry's price, or refuses the request.
    void Charge() const;
    /// Gives any item, and lists it in the reply's field for its sort.
    void HandOver(int itemId, int count) const;
    /// Charges, and hands over what the entry lists.
    void Complete() const;
};

/// A constant at file scope, which says how the entries with `shopID / 1000 == group` are sold.
class Shelf {
public:
    using Seller = void (*)(const Sale& sale);

    Shelf(int group, Seller seller) { All().emplace(group, seller); }

    /// Refuses an entry that is on no shelf.
    static void Sell(const Sale& sale);

private:
    static std::map<int, Seller>& All();
};

/// The purchases that a player's client is reminded of at each sign-in.
class ShopPurchases {
public:
    explicit ShopPurchases(const Account& account);

    int Count(int shopId) const;
    int EndDay(int shopId) const;
    void Add(int shopId, int endDay = 0) const;

private:
    std::map<int, ShopBuyInfo>& byId;
};

}  // namespace servers
