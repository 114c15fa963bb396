/*
 * Feeds each target 1500 damaged copies of its seeds in a client that stands in the lobby, and
 * stops at the first one that throws.
 */
#include <google/protobuf/stubs/logging.h>

#include "engine/core/Random.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/ClientTest.h"
#include "tests/support/LoggedErrors.h"

namespace {

constexpr int kInputs = 1500;

// A few bytes changed, dropped or repeated, or the end cut off.
Bytes Damaged(Bytes bytes) {
    // Damage may empty the bytes before all changes are made; the loop then ends, since the cases
    // below need a byte to point at.
    for (int changes = Random::Range(1, 4); changes > 0 && !bytes.empty(); --changes) {
        const auto at = bytes.begin() + Random::Range(0, static_cast<int>(bytes.size()));
        switch (Random::Range(0, 8)) {
            case 0: bytes.erase(at, bytes.end()); break;
            case 1: bytes.erase(at); break;
            case 2: bytes.insert(at, Random::Range(1, 12), uint8_t{*at}); break;
            case 3: *at = Random::Pick(std::array<uint8_t, 4>{0, 0x7f, 0x80, 0xff}); break;
            default: *at = static_cast<uint8_t>(Random::Bits());
        }
    }
    return bytes;
}

// The short, seeded form of what tasselkin-fuzz does at length.
class FuzzTest : public ClientTest, public testing::WithParamInterface<size_t> {};

TEST_P(FuzzTest, DamagedInputDoesNoHarm) {
    const google::protobuf::LogSilencer quiet;
    const FuzzTarget& target = FuzzTarget::All()[GetParam()];
    Play("lobby");
    // Set before the seeds are made and read, as the dispatch reader steps this client.
    FuzzTarget::session = &session;
    const std::vector<Bytes> seeds = target.seeds();
    for (int i = 0; i < kInputs; ++i) ASSERT_NO_THROW(target.read(Damaged(Random::Pick(seeds)))) << "input " << i;
    // Readers may log damage, so what they logged is taken without a check.
    TakeLoggedErrors();
}

// GoogleTest accepts only letters, digits and underscores here, and no name twice, which binds the
// targets' names.
INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::Range(size_t{0}, FuzzTarget::All().size()),
                         [](const auto& info) { return FuzzTarget::All()[info.param].name; });

}  // namespace
