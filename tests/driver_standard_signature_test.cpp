// The signature of the standard rule set: every line the driver prints in 64 seeded random
// sessions under the standard rules, and the settings each session writes, hashed per session.
// It changes only with a commit that changes what the standard table does, and says why. Run
// with HOLDEM_SIGNATURE_PRINT=1 to print the new table.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/signature_session.h"

namespace holdem::testing {
namespace {

// clang-format off
constexpr std::array<std::uint64_t, kSignatureSessions> kStandardSignature{{
    0xe3d0285d2fceed4full, 0xb0087f70ff73646cull, 0x1583661090ec85e6ull,
    0xcd38b3a3fd5aeb2eull, 0x45b8a440faae3962ull, 0xdc3ceb963aeaa0e5ull,
    0x3e5d0fda2b4d0897ull, 0x8c9f7521719cb456ull, 0xf8e578a6081e88adull,
    0x34606fdd2bfa6fd9ull, 0xca543167f28d263dull, 0x7034dd5aa67536daull,
    0xe0470ef8dbbbbb5aull, 0xc49ae0c84e5ebee7ull, 0x4b0255292f78f9d3ull,
    0x91d13f98f80c9443ull, 0x1491a88e44d80fcfull, 0x8dc7219229676b5cull,
    0x5d8f227b1bce39feull, 0xe04e0c511208ec0bull, 0x0cfa16fa725ca900ull,
    0x52cb685367a3d9cbull, 0x37775fda410ee56eull, 0x3a53f5327a822db1ull,
    0x3c84bb3717ecbb57ull, 0x32009e309a1d42caull, 0xb523cd5d0ebe459cull,
    0xb08b943daae206e8ull, 0x8e88e8eb6d5d7d68ull, 0x695f9a834a6d912full,
    0x328808c28e7c228eull, 0x44336e6ded2dfa96ull, 0xc8ad5926ad7a5bd1ull,
    0x14faf925032c9d48ull, 0x77f99bff888fb07bull, 0xd72a117f0c47ed68ull,
    0x264415f70c0d9eb2ull, 0xd9f45452f36a8ea2ull, 0x3374945d181eb081ull,
    0xd6053de181022dcfull, 0xa09a5e31f83e582aull, 0xc54a856f44d24babull,
    0xb2259f91c6d70d5cull, 0x442ba14aee53421aull, 0x1ea369e86039ee65ull,
    0x03621454c755d83full, 0xbd6c8ab17fce9bf5ull, 0x9989a4b0105d12c2ull,
    0x82b1eaf86148801eull, 0xc5ead9b8f7258a4bull, 0x620051099f473cb8ull,
    0x908a4e2eff13b8dbull, 0x27cc713844da1933ull, 0xcce65609c31d2129ull,
    0x0f9154dd7bec091cull, 0x79fcbc2005e6cc2cull, 0x11e825139730e7b7ull,
    0xb8e677701f81e36bull, 0x6d22cd846bbb097bull, 0x8dc57fbbe2a9872dull,
    0x7a8cb1825842a440ull, 0xe56a9336d18b67d7ull, 0x111bbe5d70ed5f1cull,
    0xafe5081c04d22e41ull,
}};
// clang-format on

TEST(StandardSignature, DriverOutputOfSeededSessions) {
  std::vector<std::uint64_t> actual;
  for (int i = 0; i < kSignatureSessions; ++i)
    actual.push_back(memorySessionSignature(i, RuleSet::Standard));
  if (std::getenv("HOLDEM_SIGNATURE_PRINT") != nullptr)
    printSignatureTable("kStandardSignature", actual);
  for (int i = 0; i < kSignatureSessions; ++i)
    EXPECT_EQ(actual[i], kStandardSignature[i]) << "session " << i;
}

}  // namespace
}  // namespace holdem::testing
