#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/entity/Component.h"

namespace entitytest {

/// What the test components did, in order.
using Log = std::vector<std::string>;

/// A ticked component that writes its name and hook calls to a shared log and can run a step of the
/// test inside its tick.
class Probe : public platform::TickedComponent {
  public:
    Probe(std::shared_ptr<Log> log, std::string label, double priority = 0.0)
        : TickedComponent(priority), _log(std::move(log)), _label(std::move(label)) {}

    std::function<void(Probe&)> onTickDo;
    std::function<void(Probe&)> onRemoveDo;

    void onTick(double) override {
        _log->push_back(_label);
        if (onTickDo) {
            onTickDo(*this);
        }
    }
    const std::string& label() const { return _label; }

  protected:
    void onAdd() override { _log->push_back("add " + _label); }
    void onRemove() override {
        _log->push_back("remove " + _label);
        if (onRemoveDo) {
            onRemoveDo(*this);
        }
    }

  private:
    std::shared_ptr<Log> _log;
    std::string _label;
};

/// A per-frame component that logs "frame <label>".
class FrameProbe : public platform::FrameComponent {
  public:
    FrameProbe(std::shared_ptr<Log> log, std::string label)
        : _log(std::move(log)), _label(std::move(label)) {}
    void onFrame(double) override { _log->push_back("frame " + _label); }

  private:
    std::shared_ptr<Log> _log;
    std::string _label;
};

}  // namespace entitytest
