#include "ui/app/font_warmup.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>

#include <cstddef>

namespace holdem::ui {
namespace {

using InitFunction = int (*)();

// Far more than fontconfig's parser needs; only the pages it touches are ever made.
constexpr std::size_t kStackBytes = std::size_t{1} << 20;

struct WarmUp {
  pthread_t thread{};
  void* stack = nullptr;
  bool running = false;
};
WarmUp warmUp;

void* runInit(void* init) {
  reinterpret_cast<InitFunction>(init)();
  return nullptr;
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
  void* stack = mmap(nullptr, kStackBytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstack(&attributes, stack, kStackBytes);
  if (pthread_create(&warmUp.thread, &attributes, runInit, init) == 0) {
    warmUp.stack = stack;
    warmUp.running = true;
  } else {
    munmap(stack, kStackBytes);
  }
  pthread_attr_destroy(&attributes);
}

void finishFontWarmUp() {
  if (!warmUp.running) return;
  pthread_join(warmUp.thread, nullptr);
  munmap(warmUp.stack, kStackBytes);
  warmUp = {};
}

}  // namespace holdem::ui
