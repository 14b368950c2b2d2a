// The signature of the table picture: a few of the driver's seeded sessions drawn the way the
// window draws them (one full redraw at the first frame, then each draw request painted on top
// of what is there), hashed after every command at device pixel ratios 1 and 2.
// When the picture changes on purpose, run with HOLDEM_SIGNATURE_PRINT=1 and record the new values.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/session.h"
#include "headless_desktop.h"
#include "settings/memory_settings.h"
#include "tests/support/signature_script.h"
#include "ui/table/table_picture.h"

namespace holdem::testing {
namespace {

class PictureCanvas : public HeadlessDesktop {
public:
  explicit PictureCanvas(qreal ratio) : picture(ratio) {}
  void drawTable(const TableState& ts) override { picture.drawTable(ts); }
  void redraw(const TableState& ts) override { picture.redraw(ts); }
  void clearCardArea(const TableState& ts, CardArea area) override {
    picture.clearCardArea(ts, area);
  }
  ui::TablePicture picture;
};

void addImage(SignatureHash& hash, const QImage& image) {
  const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (std::size_t x = 0; x + 8 <= rowBytes; x += 8) {
      std::uint64_t word;
      std::memcpy(&word, row + x, sizeof word);
      hash.addWord(word);
    }
  }
}

std::uint64_t pictureSignature(int index, qreal ratio, RuleSet rules) {
  const SignatureSession script = signatureSession(index);
  MemorySettings store;
  cli::Session session(store, script.clock, rules);
  PictureCanvas canvas(ratio);
  session.desktop.canvas = &canvas;
  SignatureHash hash;
  if (!cli::startSession(session)) return hash.value();
  canvas.picture.redraw(session.match->picture());  // the window's first frame
  addImage(hash, canvas.picture.image());
  for (const std::string& line : script.lines) {
    if (cli::runLine(session, line)) addImage(hash, canvas.picture.image());
  }
  return hash.value();
}

constexpr std::array<int, 3> kPictureSessions{0, 5, 10};
constexpr std::array<qreal, 2> kRatios{1.0, 2.0};

// clang-format off
// Rows: the sessions above; columns: ratio 1, ratio 2.
constexpr std::array<std::array<std::uint64_t, 2>, 3> kPictureSignature{{
    {0x54f3adf3b844e90eull, 0x6bd4c1710a1947c8ull},
    {0x858fa9772277dad3ull, 0x8e3003c9cc5e378bull},
    {0x464d3911eb903dfeull, 0x181555493c954a15ull},
}};
// clang-format on

// The standard table's picture: sessions played under the standard rules (11 starts with only
// the user and Robot holding chips). It changes only with a commit that changes what the
// standard table shows, and says why.
constexpr std::array<int, 3> kStandardPictureSessions{0, 5, 11};
// clang-format off
constexpr std::array<std::array<std::uint64_t, 2>, 3> kStandardPictureSignature{{
    {0xa65429c8633d8c17ull, 0x2564e5c24e4e9c5full},
    {0xccc8919f322ed4aeull, 0x6e849874e3e6484dull},
    {0x368a0980bb6fec8bull, 0xca15274aa594e94full},
}};
// clang-format on

void checkPictures(RuleSet rules, const std::array<int, 3>& sessions,
                   const std::array<std::array<std::uint64_t, 2>, 3>& expected) {
  const bool print = std::getenv("HOLDEM_SIGNATURE_PRINT") != nullptr;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    std::array<std::uint64_t, 2> actual{};
    for (std::size_t r = 0; r < kRatios.size(); ++r)
      actual[r] = pictureSignature(sessions[i], kRatios[r], rules);
    if (print)
      std::printf("    {0x%016llxull, 0x%016llxull},\n", static_cast<unsigned long long>(actual[0]),
                  static_cast<unsigned long long>(actual[1]));
    for (std::size_t r = 0; r < kRatios.size(); ++r)
      EXPECT_EQ(actual[r], expected[i][r])
          << "session " << sessions[i] << " at ratio " << kRatios[r];
  }
}

TEST(Signature, TablePictureAfterEveryCommand) {
  checkPictures(RuleSet::Classic, kPictureSessions, kPictureSignature);
}

TEST(StandardSignature, TablePictureAfterEveryCommand) {
  checkPictures(RuleSet::Standard, kStandardPictureSessions, kStandardPictureSignature);
}

}  // namespace
}  // namespace holdem::testing
