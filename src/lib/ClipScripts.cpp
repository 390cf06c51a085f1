/*
 * Ties each C++ clip class to the string name it is registered under; the names are plain
 * literals, so renaming a class does not change its registered name.
 */
#include "lib/ClipScripts.h"

#include "Preloader.h"
#include "img/misc/PointImg.h"
#include "platform/assets/ClipClassRegistry.h"
#include "timeline/Llogoanim_2.h"
#include "timeline/Symbol47_37.h"
#include "timeline/gameintro_40.h"

namespace velmorra {

void registerClipScripts(platform::ClipClassRegistry& classes) {
    classes.add<Preloader>("Preloader");
    classes.add<Llogoanim_2>("Llogoanim_2");
    classes.add<Symbol47_37>("Symbol47_37");
    classes.add<gameintro_40>("gameintro_40");
    classes.add<PointImg>("PointImg");
}

}  // namespace velmorra
