// Asset names from command-line arguments and from `bin` entries, over any bytes. A name is
// joined into paths under the working folders, so it must never hold a separator or a dot.
#include "assets/asset_name.h"

#include <string>

#include "fuzz_support.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string argument(reinterpret_cast<const char*>(data), size);
  std::string name = assets::AssetNameFromArgument(argument);
  FUZZ_CHECK(name.find_first_of("/\\.") == std::string::npos);
  FUZZ_CHECK(platform::Upper(name) == name);
  FUZZ_CHECK(assets::AssetNameFromArgument(name) == name);
  // Only the last part before its first dot counts.
  FUZZ_CHECK(assets::AssetNameFromArgument("C:\\work\\bin/" + argument) == name);
  FUZZ_CHECK(assets::AssetNameFromArgument(argument + ".x1.png") == name);

  // A listing entry gives back the name it was made from.
  FUZZ_CHECK(assets::AssetNameFromEntry(platform::Upper(argument + ".txt")) ==
             platform::Upper(argument));
  return 0;
}
