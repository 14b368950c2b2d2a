#pragma once
// One scripted signature session run through the driver under a rule set: the settings it starts
// from and the hash of every line it prints.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/session.h"
#include "tests/support/recording_settings.h"
#include "tests/support/signature_script.h"

namespace holdem::testing {

// Settings a session starts from: the defaults, or a file edited by hand.
inline void presetSettings(RecordingSettings& store, int index) {
  switch (index % 4) {
    case 1:
      store.values["cash/initial"] = 50;
      store.values["cash/until"] = 10;
      store.values["cash/player"] = 30;
      store.values["cash/robot"] = 0;
      break;
    case 2:
      store.values["cash/freak"] = -20;
      store.values["cash/geek"] = 2147483647;
      store.values["background/color"] = 3;
      store.values["card/back"] = 53;
      break;
    case 3:
      store.values["cash/initial"] = 100;
      store.values["cash/until"] = 1;
      for (const char* key : {"freak", "geek", "master", "champ", "pinhead", "expert"})
        store.values[std::string("cash/") + key] = 0;
      break;
    default:
      break;
  }
}

// Small stacks drawn from random: every seat 0 (out) to 40 chips, so that all-ins, short blinds
// and side pots are common, and 20 chips for the cash a new game types in.
inline void smallStacks(RecordingSettings& store, ScriptRandom& random) {
  store.values["cash/initial"] = 20;
  store.values["cash/until"] = 1000;
  for (const char* key : kCashKeys)
    store.values[key] = random.below(5) == 0 ? 0 : random.below(40) + 1;
}

// The hash of the start line and of every line the session's script prints.
inline std::uint64_t sessionLinesSignature(int index, SettingsStore& store, RuleSet rules) {
  const SignatureSession script = signatureSession(index);
  cli::Session session(store, script.clock, rules);
  SignatureHash hash;
  const bool started = cli::startSession(session);
  hash.add(cli::stateLine(session, "start"));
  hash.add("\n");
  if (!started) return hash.value();
  for (const std::string& line : script.lines) {
    if (const auto out = cli::runLine(session, line)) {
      hash.add(*out);
      hash.add("\n");
    }
  }
  return hash.value();
}

// A session on preset settings in memory, hashed with every settings write it made.
inline std::uint64_t memorySessionSignature(int index, RuleSet rules) {
  RecordingSettings store;
  presetSettings(store, index);
  SignatureHash hash;
  hash.addWord(sessionLinesSignature(index, store, rules));
  for (const auto& w : store.writes) {
    hash.add(w.section + "/" + w.key + "=" + std::to_string(w.value) + "\n");
  }
  return hash.value();
}

// Prints a table of signatures as the tests record it, for HOLDEM_SIGNATURE_PRINT=1.
inline void printSignatureTable(const char* name, const std::vector<std::uint64_t>& values) {
  std::printf("constexpr std::array<std::uint64_t, %zu> %s{{\n", values.size(), name);
  for (std::size_t i = 0; i < values.size(); ++i)
    std::printf("%s0x%016llxull,%s", i % 3 == 0 ? "    " : " ",
                static_cast<unsigned long long>(values[i]), i % 3 == 2 ? "\n" : "");
  std::printf("\n}};\n");
}

}  // namespace holdem::testing
