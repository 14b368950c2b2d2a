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
    0x3d5fc38f303985a7ull, 0x5371162cdd231fc3ull, 0xf2ee1c37520b21e7ull,
    0x99cbc29fecb2efcdull, 0xacc009b7e79c8cd2ull, 0xeda5dc8d6451850full,
    0xf14f77b2cd28ce80ull, 0x8c9f7521719cb456ull, 0xcfe13fd3d004b56aull,
    0xd700a20545783d5dull, 0x4aa44c92baf2d2deull, 0x3b00b8bdfaea3ca3ull,
    0xd45b200821ebd2b2ull, 0xcf88f47fe26e9397ull, 0x2421a5c61d68e6e4ull,
    0x92b3bd78738baa47ull, 0xc559032066e09911ull, 0x651c19c8007d8144ull,
    0x5d24fa0515653af0ull, 0xf43b0b144795858dull, 0xf41cd31adcfb380full,
    0xd4edc93189cd7ed0ull, 0xde0f3ad6d0218a14ull, 0x3a53f5327a822db1ull,
    0x6a42bf4cae125b76ull, 0xfe463d3ea47fd71eull, 0xb4e379bd927b468full,
    0xb08b943daae206e8ull, 0x5cb302d19322c9c3ull, 0xd2f3e7111b67d2c1ull,
    0x4de0b5417f09d298ull, 0xb894f5ad0ea4e06cull, 0x3800f3bee895a7b0ull,
    0x14faf925032c9d48ull, 0x3b66796f825b4a5dull, 0x4243fb75b4c084deull,
    0x909c5cfa4a1fc3f9ull, 0x07c2cf2655ed5d88ull, 0xe741761163144ef1ull,
    0x9ee65235a5f8acebull, 0x2dddd0b2a7d014efull, 0x81e7f7214d4628bfull,
    0x9d12b5b51ab72977ull, 0x442ba14aee53421aull, 0xd68357b94eb8d9dfull,
    0x66b4c615a6238443ull, 0x40956b61ca61fa83ull, 0x78ebc481ebdc0d98ull,
    0x79113ffedc709f4bull, 0xc5ead9b8f7258a4bull, 0x9bf14277784cd175ull,
    0x79f41c035a430f9aull, 0x1490a230fcfca7c6ull, 0xd943972a7598cad8ull,
    0xad617f6a396d52e4ull, 0x199b11416f33eba5ull, 0x144085c267388a69ull,
    0x5a233a4e687e3385ull, 0x51d30876fb81936aull, 0x20dac14156e1ede8ull,
    0x8969e3815ff4568eull, 0x4b7af8f447609895ull, 0xae00d43dd4cee3a7ull,
    0x152b52b1c40d3c30ull,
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
