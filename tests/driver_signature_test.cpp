// The signature of the classic game: every line the driver prints in 64 seeded random sessions,
// and the settings each session writes, hashed per session and compared with recorded values.
// A change of any output line, message text, settings write or holdem.ini byte changes a hash.
// When the game's behaviour changes on purpose, run with HOLDEM_SIGNATURE_PRINT=1 to print the
// new table and record it in the same commit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/ini_settings.h"
#include "tests/support/signature_session.h"

namespace holdem::testing {
namespace {

// A session on a real holdem.ini, hashed with the file's bytes at the end.
std::uint64_t fileSessionSignature(int index, const std::string& initialText) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("holdem-signature-" + std::to_string(::getpid()) + "-" + std::to_string(index));
  std::filesystem::create_directories(dir);
  const auto path = (dir / "holdem.ini").string();
  if (!initialText.empty()) std::ofstream(path, std::ios::binary) << initialText;
  IniSettings store(path);
  SignatureHash hash;
  hash.addWord(sessionLinesSignature(index, store, RuleSet::Classic));
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  hash.add(bytes.str());
  std::filesystem::remove_all(dir);
  return hash.value();
}

const bool kPrint = std::getenv("HOLDEM_SIGNATURE_PRINT") != nullptr;

// clang-format off
constexpr std::array<std::uint64_t, kSignatureSessions> kDriverSignature{{
    0xd92ad7caead4c78aull, 0x9480d087501ac1cfull, 0x8b701cd375a6f156ull,
    0x71dfa2cab84643dbull, 0xc79103eb2ac21f2cull, 0x4b40d1e9421b1921ull,
    0xd93dc35c68e00348ull, 0x77bee0dce3193343ull, 0xf1b5900db355aa7cull,
    0xc6bf3971aeeb3e15ull, 0xc0c8d8e22c897c0full, 0xae44e5240a347203ull,
    0x63797862ada743c2ull, 0x750d9b670b46ddceull, 0xd195b3482a9ec5a8ull,
    0xf3d93378e7e5dc45ull, 0x11d04bc1ca026608ull, 0x7700de70b5073517ull,
    0x8dc6965841a31955ull, 0xae61bef1f0ba5849ull, 0xf655a75f55fcefe0ull,
    0xf05f8ae253f78091ull, 0xedf56b59cbe67d2aull, 0xf9331ac461603772ull,
    0x1158126bf80db46dull, 0xa558188b8c4027ebull, 0x66602f31ecbfeb43ull,
    0xc25fe346d756971aull, 0x975d5023f61f3f76ull, 0x51fd7eb228034675ull,
    0xf8b6303eb48dc3acull, 0xae898430a17c86b5ull, 0x59a0157303f2f357ull,
    0x8730a5ce64a702c8ull, 0x0d6f1eef1e52ec6bull, 0x52cb347c4ffeb250ull,
    0xb2964640f8267800ull, 0xda826dbeda501984ull, 0x539e85b910de635aull,
    0x48f2700d348880a8ull, 0xe056e1493bc354b1ull, 0x2f2b5a8e8d4aca10ull,
    0xf8513cbe9847ae80ull, 0x9b962659f1ad74edull, 0x34bd36e82b11dd1dull,
    0xcd210520c880fe97ull, 0xab530aaa0b3c44f5ull, 0x7724f2ff1f887d0bull,
    0x0a67ad6ec8ead425ull, 0xe4ad1167cd30e23cull, 0x1df8241aa8218755ull,
    0xee4bd4060aa187c8ull, 0xf5a2704a158df9b4ull, 0x8ffc6ffc47d60403ull,
    0x43aed331bab46e67ull, 0x63d43724c5f6f11cull, 0xf325f36f78f3e15cull,
    0x8a25f06cf8242441ull, 0x7ca31ea21c4e80ceull, 0x2aebbc797af0a94eull,
    0xce07cfe38c0e7169ull, 0xb56e78116b372d83ull, 0x09b47a2ebf6eb685ull,
    0x97cd2ea8eb264a03ull,
}};

constexpr std::array<std::uint64_t, 3> kFileSignature{{
    0x1c5f792421a03071ull, 0x772abcd113e7334full, 0xe970a19675445976ull,
}};
// clang-format on

// Hand-edited files: none, one with comments, odd letter case and a stray key, one with bad values.
const std::array<std::string, 3> kFileTexts{
    "",
    "; my settings\r\n[CASH]\r\nInitial=300\r\nuntil=40\r\nextra=1\r\n\r\n[Other]\r\nkeep=me\r\n",
    "[Cash]\nplayer=abc\nfreak=99999999999\ninitial= 12\n[Card]\nback=7\n[Background]\nColor=9\n",
};

TEST(Signature, DriverOutputOfSeededSessions) {
  std::vector<std::uint64_t> actual;
  for (int i = 0; i < kSignatureSessions; ++i)
    actual.push_back(memorySessionSignature(i, RuleSet::Classic));
  if (kPrint) printSignatureTable("kDriverSignature", actual);
  for (int i = 0; i < kSignatureSessions; ++i)
    EXPECT_EQ(actual[i], kDriverSignature[i]) << "session " << i;
}

TEST(Signature, DriverOutputAndSettingsFileBytes) {
  std::vector<std::uint64_t> actual;
  for (int i = 0; i < 3; ++i) actual.push_back(fileSessionSignature(100 + i, kFileTexts[i]));
  if (kPrint) printSignatureTable("kFileSignature", actual);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(actual[i], kFileSignature[i]) << "file session " << i;
}

}  // namespace
}  // namespace holdem::testing
