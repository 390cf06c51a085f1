#include "host/web/WebSaves.h"

#include <emscripten.h>

#include "platform/device/FileRecordBackend.h"

namespace host {

namespace {

// The page's file system mounts the folder over IndexedDB and reads it in; done or failed, the game
// may start (with an empty save when the browser keeps nothing).
// clang-format off
EM_JS(void, mountKeptFolder, (const char* folder), {
    var path = UTF8ToString(folder);
    Module.velmorraSaves = {loaded: false, busy: false, again: false};
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        console.error("velmorra: cannot keep saves: " + error);
        Module.velmorraSaves.loaded = true;
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) {
            console.error("velmorra: cannot read the kept saves: " + error);
        }
        Module.velmorraSaves.loaded = true;
    });
});
// clang-format on

// clang-format off
EM_JS(int, keptFolderLoaded, (), {
    return Module.velmorraSaves && Module.velmorraSaves.loaded ? 1 : 0;
});
// clang-format on

// One write-back at a time: a change made while one runs is written by another right after it.
// clang-format off
EM_JS(void, writeKeptFolder, (), {
    var saves = Module.velmorraSaves;
    if (!saves || !saves.loaded) {
        return;
    }
    if (saves.busy) {
        saves.again = true;
        return;
    }
    saves.busy = true;
    var done = function(error) {
        if (error) {
            console.error("velmorra: cannot keep saves: " + error);
        }
        if (saves.again) {
            saves.again = false;
            FS.syncfs(false, done);
        } else {
            saves.busy = false;
        }
    };
    FS.syncfs(false, done);
});
// clang-format on

}  // namespace

void loadSaves(const std::string& folder) {
    mountKeptFolder(folder.c_str());
}

bool savesLoaded() {
    return keptFolderLoaded() != 0;
}

KeptRecordBackend::KeptRecordBackend(const std::string& folder)
    : _files(std::make_unique<platform::FileRecordBackend>(folder)) {}

nlohmann::json KeptRecordBackend::load(const std::string& name) {
    nlohmann::json fields = _files->load(name);
    // Loading may have set a damaged record aside.
    writeKeptFolder();
    return fields;
}

bool KeptRecordBackend::store(const std::string& name, const nlohmann::json& fields) {
    const bool stored = _files->store(name, fields);
    if (stored) {
        writeKeptFolder();
    }
    return stored;
}

}  // namespace host
