#pragma once
// The match kept between runs. A recorder listens to the game and knows what to keep: the cash
// after the last finished hand, or, while a hand is being played, the cash from its start (a hand
// left unfinished is void). At start-up a store in front of holdem.ini gives the start-up load
// the kept cash, initial cash and margin in place of the file's, and never writes them there.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "events.h"
#include "settings/settings_store.h"
#include "table/seats.h"
#include "ui/app/preferences.h"

namespace holdem::ui {

class KeptMatchRecorder : public MatchListener {
public:
  // handEnded runs after every finished hand.
  explicit KeptMatchRecorder(std::function<void()> handEnded) : handEnded_(std::move(handEnded)) {}

  void onMatchEvent(const MatchEvent& event) override;

  // The cash to keep now; none before the match has dealt a hand (the match's own cash stands).
  std::optional<std::array<std::int32_t, kSeatCount>> cashToKeep() const { return cash_; }

private:
  std::function<void()> handEnded_;
  std::optional<std::array<std::int32_t, kSeatCount>> cash_;  // at the last hand's start or end
};

// holdem.ini as the start-up load sees it with a kept match: every read and write goes to the
// file, and the values loaded are then replaced by the kept ones.
class KeptMatchStore : public SettingsStore {
public:
  KeptMatchStore(SettingsStore& file, const KeptMatch& kept) : file_(file), kept_(kept) {}

  std::int32_t readInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) override;
  void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override;
  void loadAndWriteBack(std::span<const SettingKey> keys, std::span<std::int32_t> values) override;

private:
  SettingsStore& file_;
  const KeptMatch& kept_;
};

}  // namespace holdem::ui
