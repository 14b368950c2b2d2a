#include "ui/app/font_warmup.h"

#include <dlfcn.h>

#include <thread>

namespace holdem::ui {

void warmUpFontConfiguration() {
  // Only a fontconfig that Qt has already loaded: this program neither needs nor links it.
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
  if (!fontconfig) return;
  using InitFunction = int (*)();
  const auto init = reinterpret_cast<InitFunction>(dlsym(fontconfig, "FcInit"));
  if (!init) return;
  // FcInit is safe beside Qt's own first call: whichever finishes second keeps the same
  // configuration. The handle stays open for the life of the process, as Qt's does.
  std::thread(init).detach();
}

}  // namespace holdem::ui
