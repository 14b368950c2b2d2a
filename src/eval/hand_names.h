#pragma once
// The names of hands, as the showdown writes them into the status labels ("Full house Kings").
#include <cstdint>
#include <string>

namespace holdem {

// The name of a strength of the scale of scoreStrength, or "" when it has none.
std::string handName(std::int32_t strength);
// The same where a high card says so and has a name from the lowest rank ("High card King"), as
// the odds line writes it.
std::string spokenHandName(std::int32_t strength);

}  // namespace holdem
