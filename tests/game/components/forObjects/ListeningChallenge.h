#pragma once

#include <string>
#include <vector>

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

/// A selectable challenge of no table row that keeps what the flight tells it, and does nothing else.
struct ListeningChallenge : BaseChallenge {
    void submit(const std::string& event, const std::string& argument = {}) override {
        heard.push_back(argument.empty() ? event : event + " " + argument);
    }
    void save() override {}
    void load() override {}
    void initStat(Statistic&) override {}
    void accept() override {}
    bool countAsCompleted() const override { return false; }

    std::vector<std::string> heard;
};

}  // namespace velmorra
