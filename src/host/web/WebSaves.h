#pragma once

#include <memory>
#include <string>

#include "platform/device/RecordBackend.h"

namespace host {

/// The saved game in the browser's own storage. The records are the desktop's files, in a folder of
/// the page's file system that the browser keeps in IndexedDB: it is loaded before the game starts,
/// and after every write (or a damaged record set aside) the folder is written back, so that a closed
/// tab or a killed browser loses no save that was written.

/// Starts loading the kept folder into `folder`; `savesLoaded` turns true when it is there.
void loadSaves(const std::string& folder);
bool savesLoaded();

/// The records of `folder` as the desktop keeps them, each change then written back to the browser.
class KeptRecordBackend final : public platform::RecordBackend {
  public:
    explicit KeptRecordBackend(const std::string& folder);

    nlohmann::json load(const std::string& name) override;
    bool store(const std::string& name, const nlohmann::json& fields) override;

  private:
    std::unique_ptr<platform::RecordBackend> _files;
};

}  // namespace host
