#include "timeline/Symbol47_37.h"

#include "MobileVars.h"
#include "platform/device/Device.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {

void Symbol47_37::frameEntered(int frame) {
    if (frame != 1) {
        return;
    }
    if (auto button = getChildByName("lbtn123")) {
        button->addEventListener(platform::TouchEvent::CLICK,
                                 std::static_pointer_cast<Symbol47_37>(shared_from_this()),
                                 &Symbol47_37::onClick123);
    }
}

void Symbol47_37::onClick123(platform::Event&) {
    // The store link leads into the phone's own store: like every outside service it is only called
    // where the phone's services were started, and elsewhere the tap does nothing.
    if (MobileVars::started()) {
        platform::Device::current().browser->openLink(kStoreLink);
    }
}

}  // namespace velmorra
