// Typed records in the database. A feature declares a struct with a RECORD name of its own; there is no schema to
// share, and a member that an older record lacks keeps its default:
//
//     struct Streak {
//         int days = 0;
//         std::vector<FurnitureBox> prizes;
//         RECORD("Streak", days, prizes)
//     };
//     ++Stored<Streak>(account).days;
//
// Where a member comes to mean something else, the struct counts its forms in `kRecordVersion` (0 until then) and
// mends an older one in `Upgrade`, which runs once on a record read in a form before the current one:
//
//     static constexpr int kRecordVersion = 1;
//     void Upgrade(int version) { if (version < 1) days *= 7; }  // weeks before
//
// A record in a form newer than the struct's, written by a later build, is refused rather than read without the members
// that this one does not know, which its next write would lose.
//
// The references hold until the request ends; what was changed through them is saved then.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "foundation/Json.h"
#include "foundation/Record.h"
#include "local_servers/realm/Account.h"
#include "local_servers/store/Transaction.h"

namespace servers {
namespace stored {

template <class T>
constexpr int VersionOf() {
    if constexpr (requires { T::kRecordVersion; }) {
        return T::kRecordVersion;
    } else {
        return 0;
    }
}

template <class T>
struct Typed final : Transaction::Record {
    T value{};

    std::string Encode() const override { return Json::ToText(value); }
    int Version() const override { return VersionOf<T>(); }

    static std::unique_ptr<Transaction::Record> Decode(const std::optional<std::string>& text, int version) {
        auto record = std::make_unique<Typed>();
        if (!text) return record;
        if (version > VersionOf<T>()) {
            throw std::runtime_error(
                fmt::format("The record {} is in form {}, newer than the {} that these servers know", T::kRecordName,
                            version, VersionOf<T>()));
        }
        record->value = Json::Parse<T>(*text);
        if constexpr (requires { record->value.Upgrade(version); }) {
            if (version < VersionOf<T>()) record->value.Upgrade(version);
        }
        return record;
    }
};

template <class T>
struct Dated {
    static constexpr int kRecordVersion = VersionOf<T>();
    int period = 0;
    T value{};
    void Upgrade(int version) {
        if constexpr (requires { value.Upgrade(version); }) value.Upgrade(version);
    }
    RECORD(T::kRecordName, period, value)
};

template <class T>
T& Open(Realm& realm, const std::string& owner) {
    // The cast throws when two records have the same name.
    return dynamic_cast<Typed<T>&>(realm.transaction.Open(owner, T::kRecordName, Typed<T>::Decode)).value;
}

}  // namespace stored

/// A record of one account.
template <class T>
T& Stored(const Account& account) {
    return stored::Open<T>(account.realm, account.uuid);
}

/// A record that all accounts share.
template <class T>
T& Stored(Realm& realm) {
    return stored::Open<T>(realm, "realm");
}

/// A record of one account that is as new whenever `period` (a week's number, say) is later than last time. A clock put
/// back to an earlier period finds the record of the latest one, so that nothing is granted twice.
template <class T>
T& StoredFor(int period, const Account& account) {
    auto& record = Stored<stored::Dated<T>>(account);
    if (period > record.period) record = {period, T{}};
    return record.value;
}

/// A record of one account that is as new every game day.
template <class T>
T& StoredToday(const Account& account) {
    return StoredFor<T>(account.realm.today, account);
}

}  // namespace servers
