// The signature of the standard rule set: every line the driver prints in 64 seeded random
// sessions under the standard rules, and the settings each session writes, hashed per session.
// It changes only with a commit that changes what the standard table does, and says why. Run
// with HOLDEM_SIGNATURE_PRINT=1 to print the new table.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/signature_session.h"

namespace holdem::testing {
namespace {

// clang-format off
constexpr std::array<std::uint64_t, kSignatureSessions> kStandardSignature{{
    0x3d5fc38f303985a7ull, 0xb0087f70ff73646cull, 0xe5e3f7b871fbda06ull,
    0xcd38b3a3fd5aeb2eull, 0xacc009b7e79c8cd2ull, 0xeda5dc8d6451850full,
    0x5a096288b08d802dull, 0x8c9f7521719cb456ull, 0xae7f5f3753afd65eull,
    0x556fd6718545e6eaull, 0x1d731bfdbab6d026ull, 0x903f5f139920215aull,
    0xd45b200821ebd2b2ull, 0xcf88f47fe26e9397ull, 0x0c92be4239cb309cull,
    0x4e9e495b84467cd3ull, 0xc559032066e09911ull, 0x651c19c8007d8144ull,
    0xe86e5f5dfbb79e86ull, 0xe04e0c511208ec0bull, 0xf41cd31adcfb380full,
    0x4745b5a3985b4aa5ull, 0x35d84f3b9d013276ull, 0x3a53f5327a822db1ull,
    0x6a42bf4cae125b76ull, 0xfe463d3ea47fd71eull, 0x4d16b2c973539e7aull,
    0xb08b943daae206e8ull, 0x5cb302d19322c9c3ull, 0xd2f3e7111b67d2c1ull,
    0x864a52f8ca2d2d1eull, 0x2970fdb4f63b0ceeull, 0x3800f3bee895a7b0ull,
    0x14faf925032c9d48ull, 0x61b7f7fb5edcc0ffull, 0x4243fb75b4c084deull,
    0x909c5cfa4a1fc3f9ull, 0x4029b23f0d497a1aull, 0x49e99a20e5aaad8bull,
    0x9ee65235a5f8acebull, 0xf1f431d6cdb8668eull, 0xb18352baeef6eee0ull,
    0xf44c08de11e7ec33ull, 0x442ba14aee53421aull, 0xd68357b94eb8d9dfull,
    0x03621454c755d83full, 0x32bf88dc2b327bd9ull, 0x78ebc481ebdc0d98ull,
    0x79113ffedc709f4bull, 0xc5ead9b8f7258a4bull, 0xc2688b21a8dfe867ull,
    0x6d6772288c342838ull, 0x1490a230fcfca7c6ull, 0xd943972a7598cad8ull,
    0xc19defcb317d3124ull, 0x199b11416f33eba5ull, 0x144085c267388a69ull,
    0x5a233a4e687e3385ull, 0xa5e5b96e6b933ff5ull, 0xa54963788ff30426ull,
    0x8969e3815ff4568eull, 0xe56a9336d18b67d7ull, 0x2e338a98a400c8ceull,
    0xaeaed4ffae8cb191ull,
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
