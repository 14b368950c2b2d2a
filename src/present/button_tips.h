#pragma once
// The tooltips of the user's Check/Call and Raise: what the click would put in now. Each rule set
// works them out; the window adds its keys.
#include <string>

namespace holdem {

struct ButtonTips {
  std::string checkOrCall;
  std::string raise;
};

}  // namespace holdem
