#include "timeline/Symbol47_37.h"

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
    platform::Device::current().browser->openLink(kStoreLink);
}

}  // namespace velmorra
