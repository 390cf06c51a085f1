/*
 * Queues or stacks message clips and steps them by hand, since each is stopped when it is added.
 * addMessage appends to the list and the holder together, and update drives either the front clip
 * or the whole list, so the list and the holder's children are kept in step.
 */
#include "support/display/MessageManager.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace velmorra {

MessageManager::MessageManager() : _holder(std::make_shared<platform::Sprite>()) {}

MessageManager::~MessageManager() = default;

void MessageManager::addMessage(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!active || !clip) {
        return;
    }
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    // Read before the push, because afterwards back() is the new clip itself.
    const std::shared_ptr<platform::MovieClip> previous = _msgList.empty() ? nullptr : _msgList.back();
    _msgList.push_back(clip);
    _holder->addChild(clip);
    clip->stop();
    if (_displayType == TY_QUERRY) {
        clip->setVisible(false);
    }
    if (_displayType == TY_UNDER && previous) {
        clip->setY(previous->y() + _msgOffsetY);
    }
}

void MessageManager::update() {
    if (hold) {
        return;
    }
    if (_displayType == TY_QUERRY) {
        updateFirst();
    } else {
        updateAll();
    }
}

void MessageManager::updateFirst() {
    if (_msgList.empty()) {
        return;
    }
    const std::shared_ptr<platform::MovieClip> first = _msgList.front();
    // When the front clip leaves, the next one stays hidden until the following update.
    if (stepOrRemove(*first)) {
        _msgList.pop_front();
    } else {
        first->setVisible(true);
    }
}

void MessageManager::updateAll() {
    // Walks newest to oldest. erase returns the clip after the gap, which is already done, so the
    // next decrement lands on an unvisited one: erasing B from A, B, C gives C, then A.
    for (auto it = _msgList.end(); it != _msgList.begin();) {
        --it;
        if (stepOrRemove(**it)) {
            it = _msgList.erase(it);
        }
    }
}

bool MessageManager::stepOrRemove(platform::MovieClip& clip) {
    // Tested before stepping, so the last frame stays up until the next update: a 3-frame clip on
    // frame 1 goes to 2, then 3, and the third update removes it.
    if (clip.currentFrame() >= clip.totalFrames()) {
        clip.removeFromParent();
        return true;
    }
    clip.nextFrame();
    return false;
}

void MessageManager::addParent(platform::DisplayObjectContainer& container) {
    container.addChild(_holder);
}

void MessageManager::removeParent() {
    _holder->removeFromParent();
}

double MessageManager::x() const {
    return _holder->x();
}

double MessageManager::y() const {
    return _holder->y();
}

void MessageManager::setX(double x) {
    _holder->setX(x);
}

void MessageManager::setY(double y) {
    _holder->setY(y);
}

}  // namespace velmorra
