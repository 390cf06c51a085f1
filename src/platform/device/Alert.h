#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Listeners.h"

namespace platform {

/// One native alert: a title, a message and a row of buttons. The alert service keeps it from `show`
/// until the player answers; the answer comes later, between frames, and never during `show`, so the
/// caller wires `answered` to the alert it was given.
class Alert {
  public:
    /// The answer of an alert closed without a button (for instance by the system).
    static constexpr int kDismissed = -1;

    Alert(std::string title, std::string message, std::vector<std::string> buttons)
        : _title(std::move(title)), _message(std::move(message)), _buttons(std::move(buttons)) {}

    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }
    const std::vector<std::string>& buttons() const { return _buttons; }
    bool isAnswered() const { return _answered; }

    /// Called by the host with the index of the chosen button in `buttons`, or `kDismissed`. Only the
    /// first answer counts.
    void answer(int buttonIndex) {
        if (_answered) {
            return;
        }
        _answered = true;
        answered.emit(buttonIndex);
    }

    Listeners<int> answered;

  private:
    std::string _title;
    std::string _message;
    std::vector<std::string> _buttons;
    bool _answered = false;
};

}  // namespace platform
