#include "ui/app/font_warmup.h"

#include <dlfcn.h>

#include <system_error>
#include <thread>

namespace holdem::ui {
namespace {

using InitFunction = int (*)();

// Joined at the latest when the program ends, also when it ends before its first window.
struct WarmUp {
  std::thread thread;
  ~WarmUp() { join(); }
  void join() {
    if (thread.joinable()) thread.join();
  }
};

WarmUp& warmUp() {
  static WarmUp warmUp;
  return warmUp;
}

}  // namespace

void warmUpFontConfiguration() {
  // Only a fontconfig that Qt has already loaded: this program neither needs nor links it.
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
  if (!fontconfig) return;
  void* init = dlsym(fontconfig, "FcInit");
  if (!init) return;
  // FcInit is safe beside Qt's own first call: whichever finishes second keeps the same
  // configuration. The library handle stays open for the life of the process, as Qt's does.
  try {
    warmUp().thread = std::thread(reinterpret_cast<InitFunction>(init));
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself, a little later.
  }
}

void finishFontWarmUp() { warmUp().join(); }

}  // namespace holdem::ui
