/*
 * Shows a help page by halting processes and sound, and close starts both again. Taps reach onTap,
 * which moves the demo on or closes the page, while the clip's COMPLETE event closes it through
 * onComplete. Only a closing tap also runs the callback given at construction. Closing drops the
 * clip, so the next show creates a new one.
 */
#include "game/components/forHelp/FlightHelpPage.h"

#include <utility>

#include "platform/assets/AssetLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ProcessManager.h"
#include "screen/HelpPage.h"
#include "support/data/UserData.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {
constexpr const char* kHelpClip = "lib.help.HelpMov";
constexpr const char* kTapIcon = "mouseIco";
constexpr const char* kDemo = "demo";
}  // namespace

FlightHelpPage::FlightHelpPage(std::shared_ptr<platform::DisplayObjectContainer> window,
                               ClosedByTap closedByTap)
    : _window(std::move(window)), _closedByTap(std::move(closedByTap)) {}

// Only the listeners go here; starting time again and marking the page seen are the work of close.
FlightHelpPage::~FlightHelpPage() {
    if (_clip) {
        _clip->removeListenersOf(this);
    }
}

void FlightHelpPage::show(const std::string& type, bool force) {
    if (UserData::instance().getData(HelpPage::seenKey(type), false).toBool() && !force) {
        return;
    }
    // close marks the type stored here, so after a jump from one page to another only the last one
    // shown is marked seen.
    _type = type;
    platform::ProcessManager::instance().stop(platform::StopReason::HelpPage);
    SoundManager::instance().stop();
    if (!_clip) {
        auto window = _window.lock();
        _clip = std::dynamic_pointer_cast<platform::MovieClip>(
            platform::AssetLibrary::instance().create(kHelpClip));
        if (!_clip || !window) {
            _clip.reset();
            return;
        }
        _clip->setPosition(0, 0);
        if (auto icon = _clip->getChildByName(kTapIcon)) {
            icon->setVisible(false);
        }
        window->addChild(_clip);
    }
    _clip->gotoAndPlay(std::string_view(type));
    const auto self = shared_from_this();
    _clip->addEventListener(platform::TouchEvent::CLICK, self, &FlightHelpPage::onTap);
    _clip->addEventListener(platform::Event::COMPLETE, self, &FlightHelpPage::onComplete);
}

void FlightHelpPage::close() {
    if (!_clip) {
        return;
    }
    // Moving the clip out first makes isShowing false at once, and a close called again during the
    // steps below returns at the top.
    const auto clip = std::move(_clip);
    _clip.reset();
    clip->removeListenersOf(this);
    clip->removeFromParent();
    platform::ProcessManager::instance().start(platform::StopReason::HelpPage);
    SoundManager::instance().play();
    UserData::instance().setData(HelpPage::seenKey(_type), true);
}

void FlightHelpPage::onComplete(platform::Event&) {
    close();
}

void FlightHelpPage::onTap(platform::Event&) {
    auto demo = _clip ? _clip->child<platform::MovieClip>(kDemo) : nullptr;
    if (!demo) {
        return;
    }
    const int frame = demo->currentFrame();
    if (frame == CLOSING_FRAME) {
        // The callback may drop the last outside reference to this object, so keepAlive holds it
        // until the handler returns.
        const auto keepAlive = shared_from_this();
        close();
        if (_closedByTap) {
            _closedByTap();
        }
        return;
    }
    for (const Rest& rest : RESTS) {
        if (rest.frame == frame) {
            // At frame 44 the demo simply plays on, at 87 it jumps to 88. A tap on a frame outside
            // the table does nothing.
            if (rest.playFrom == frame) {
                demo->play();
            } else {
                demo->gotoAndPlay(rest.playFrom);
            }
            return;
        }
    }
}

}  // namespace velmorra
