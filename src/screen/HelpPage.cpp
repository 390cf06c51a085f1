/*
 * Shows one section of a help clip over a parent container and holds a process stop while it
 * plays. open() builds the page and calls play(), which places the stop and starts the section.
 * The clip's COMPLETE event and a direct close() lead to the same teardown, which lifts the stop,
 * stores the seen mark and then tells the owner.
 */
#include "screen/HelpPage.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ProcessManager.h"
#include "support/data/UserData.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {
constexpr const char* kHelpClip = "HelpMov";
constexpr const char* kTapIcon = "mouseIco";
constexpr const char* kPopupSound = "PopupWindowSnd";
}  // namespace

std::string HelpPage::seenKey(const std::string& type) {
    return "hlp_" + type;
}

bool HelpPage::seen(const std::string& type) {
    return UserData::instance().getData(seenKey(type), false).toBool();
}

std::shared_ptr<HelpPage> HelpPage::open(platform::DisplayObjectContainer& parent, const std::string& type,
                                         Closed onClosed) {
    auto page = std::make_shared<HelpPage>();
    page->_onClosed = std::move(onClosed);
    page->_clip =
        std::dynamic_pointer_cast<platform::MovieClip>(platform::AssetLibrary::instance().create(kHelpClip));
    // A missing clip, or one that is not a MovieClip, gives null before anything is attached or
    // stopped, so callers must check the result; onClosed never runs then.
    if (!page->_clip) {
        return nullptr;
    }
    page->_clip->setName(kHelpClip);
    if (auto icon = page->_clip->getChildByName(kTapIcon)) {
        icon->setVisible(false);
    }
    parent.addChild(page->_clip);
    page->_clip->addEventListener(platform::TouchEvent::CLICK, page, &HelpPage::onTap);
    page->_clip->addEventListener(platform::Event::COMPLETE, page, &HelpPage::onComplete);
    page->play(type);
    return page;
}

HelpPage::~HelpPage() {
    if (_clip) {
        _clip->removeListenersOf(this);
    }
}

void HelpPage::play(const std::string& type) {
    _type = type;
    _open = true;
    platform::ProcessManager::instance().stop(platform::StopReason::HelpPage);
    SoundManager::instance().add(kPopupSound, SoundManager::SFX);
    _clip->gotoAndPlay(std::string_view(type));
}

void HelpPage::onTap(platform::Event&) {
    if (auto icon = _clip->getChildByName(kTapIcon)) {
        icon->setVisible(false);
    }
    _clip->play();
}

void HelpPage::onComplete(platform::Event&) {
    close();
}

void HelpPage::close() {
    // A second close() must not lift the stop or run the callback again.
    if (!_open) {
        return;
    }
    _open = false;
    // The callback may drop the owner's last reference, so this one keeps the members alive until
    // the function returns.
    auto keepAlive = shared_from_this();
    _clip->removeListenersOf(this);
    _clip->stop();
    _clip->removeFromParent();
    platform::ProcessManager::instance().start(platform::StopReason::HelpPage);
    UserData::instance().setData(seenKey(_type), true);
    if (_onClosed) {
        // Last on purpose: a callback that opens the next page places its stop after this one was
        // lifted and already finds this type marked as seen.
        _onClosed();
    }
}

}  // namespace velmorra
