// The in-flight display's touch buttons and self-destruct button.
#include "game/components/forRocket/InputManager.h"
#include "game/components/gui/RocketLink.h"
#include "game/components/gui/UIComponent.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ProcessManager.h"

namespace velmorra {

namespace {
// Only the `Bmove` and `Dmove` clips are switched between these two frames; the left and right
// handlers touch nothing but flags.
constexpr int kReleasedFrame = 1;
constexpr int kHeldFrame = 2;

/// The touch types that count as a finger leaving a button.
constexpr std::string_view kLiftTypes[] = {platform::TouchEvent::TOUCH_END, platform::TouchEvent::TOUCH_OUT};
}  // namespace

// Looks up each button on its own, so a display that lacks one still gets the others wired. It
// needs a shared_ptr to own this component already, because shared_from_this() below throws
// otherwise; that rules out a call from the constructor.
void UIComponent::wireTouch(bool on) {
    using Handler = void (UIComponent::*)(platform::Event&);
    struct Wiring {
        const char* child;
        Handler down;
        Handler up;
    };
    static constexpr Wiring kButtons[] = {{"Rmove", &UIComponent::RbtnDown, &UIComponent::RbtnUp},
                                          {"Lmove", &UIComponent::LbtnDown, &UIComponent::LbtnUp},
                                          {"Bmove", &UIComponent::BbtnDown, &UIComponent::BbtnUp},
                                          {"Dmove", &UIComponent::DbtnDown, &UIComponent::DbtnUp}};
    const auto self = std::static_pointer_cast<UIComponent>(shared_from_this());
    for (const Wiring& button : kButtons) {
        auto child = part(button.child);
        if (!child) {
            continue;
        }
        if (on) {
            child->addEventListener(platform::TouchEvent::TOUCH_BEGIN, self, button.down);
            // A finger that slides off runs the same release handler as one that lifts. Without
            // the second type the move flag could stay set after the finger has gone. The release
            // handlers only assign fixed values, so running one twice does no harm.
            for (auto type : kLiftTypes) {
                child->addEventListener(type, self, button.up);
            }
        } else {
            // Removal goes by listener, not by handler, so neither the table's handlers nor the
            // lift types are needed here.
            child->removeListenersOf(this);
        }
    }
    if (auto destroy = part("hpPanel.selfDestrBar.destrBtn")) {
        if (on) {
            destroy->addEventListener(platform::TouchEvent::CLICK, self, &UIComponent::onSelfDestruct);
        } else {
            destroy->removeListenersOf(this);
        }
    }
}

void UIComponent::BbtnDown(platform::Event&) {
    // The flag is set before the clip is looked up, so the control still works when the art is
    // missing.
    InputManager::flags().boostmove = true;
    if (auto button = part<platform::MovieClip>("Bmove")) {
        button->gotoAndStop(kHeldFrame);
    }
}

void UIComponent::BbtnUp(platform::Event&) {
    // `boostmove` follows the finger, while `bm` is raised on release and not lowered by any
    // handler here. The other three buttons pair their flags in the same way.
    InputManager::flags().bm = true;
    InputManager::flags().boostmove = false;
    if (auto button = part<platform::MovieClip>("Bmove")) {
        button->gotoAndStop(kReleasedFrame);
    }
}

void UIComponent::DbtnDown(platform::Event&) {
    InputManager::flags().downmove = true;
    if (auto button = part<platform::MovieClip>("Dmove")) {
        button->gotoAndStop(kHeldFrame);
    }
}

void UIComponent::DbtnUp(platform::Event&) {
    InputManager::flags().dm = true;
    InputManager::flags().downmove = false;
    if (auto button = part<platform::MovieClip>("Dmove")) {
        button->gotoAndStop(kReleasedFrame);
    }
}

void UIComponent::LbtnDown(platform::Event&) {
    InputManager::flags().leftmove = true;
}

void UIComponent::LbtnUp(platform::Event&) {
    InputManager::flags().leftmove = false;
    InputManager::flags().lm = true;
}

void UIComponent::RbtnDown(platform::Event&) {
    InputManager::flags().rightmove = true;
}

void UIComponent::RbtnUp(platform::Event&) {
    InputManager::flags().rightmove = false;
    InputManager::flags().rm = true;
}

void UIComponent::onSelfDestruct(platform::Event&) {
    // A click does nothing while the process manager is stopped or before the rocket has started.
    if (!platform::ProcessManager::instance().isRunning() || !RocketLink::started()) {
        return;
    }
    RocketLink::destroy();
    if (auto bar = part<platform::MovieClip>("hpPanel.selfDestrBar")) {
        // The label is picked after destroy() has run, so bodyDetached() is read in the state that
        // call leaves: true plays "hide", false plays "showBtn".
        bar->gotoAndPlay(std::string_view(RocketLink::bodyDetached() ? "hide" : "showBtn"));
    }
}

}  // namespace velmorra
