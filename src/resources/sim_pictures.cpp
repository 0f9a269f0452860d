#include "resources/sim_pictures.h"

#include <cstddef>
#include <string>

#include "platform/resources.h"

namespace zeb::resources {

// pictures/installing.gif, embedded by the build.
extern const unsigned char InstallationAnimation[];
extern const std::size_t InstallationAnimationSize;

void LoadInstallationAnimation(sim::Computer& computer) {
  computer.SetResource(
      platform::resource_type::RawData, std::string("INSTALLANIMATION"),
      std::string(reinterpret_cast<const char*>(InstallationAnimation), InstallationAnimationSize));
}

}  // namespace zeb::resources
