#include "platform/device/FileRecordBackend.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "platform/device/PosixFileSystem.h"

namespace platform {

namespace {

constexpr const char* kRecordSuffix = ".json";
constexpr const char* kBackupSuffix = ".json.bak";
constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kSetAsideSuffix = ".broken-";
/// Indentation of the written text, in spaces: records stay readable by hand.
constexpr int kIndent = 1;
/// Records hold a few levels of objects; text nested far deeper is damage, and would overflow the stack
/// of the JSON writer, which recurses once a level, the next time the record is measured or written.
constexpr int kDeepestNesting = 64;
/// The largest file read as a record, in bytes: a real save is a few kilobytes, and anything far
/// larger is damage (or a device that never ends) that would only fill the memory.
constexpr std::size_t kLargestRecordBytes = std::size_t{16} * 1024 * 1024;

/// How deep the arrays and objects of a JSON text nest, brackets inside strings not counted.
int nestingDepth(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            i += c == '\\' ? 1 : 0;
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

/// A name that stays one file inside the save folder.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool allowed =
            std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

void report(const std::string& line) {
    std::fprintf(stderr, "velmorra: %s\n", line.c_str());
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

FileRecordBackend::FileRecordBackend(std::string folder, std::shared_ptr<FileSystem> files)
    : _folder(std::move(folder)), _files(files ? std::move(files) : std::make_shared<PosixFileSystem>()) {}

std::string FileRecordBackend::recordPath(const std::string& name) const {
    return _folder + "/" + name + kRecordSuffix;
}

std::string FileRecordBackend::backupPath(const std::string& name) const {
    return _folder + "/" + name + kBackupSuffix;
}

nlohmann::json FileRecordBackend::load(const std::string& name) {
    _lastGood.erase(name);
    _backupHolds.erase(name);
    if (!isPlainName(name)) {
        report("record " + quoted(name) + " is not a plain file name; it is kept in memory only");
        _blocked.insert(name);
        return nlohmann::json::object();
    }
    nlohmann::json fields;
    std::string text;
    std::string reason;
    switch (readRecord(recordPath(name), fields, text, reason)) {
        case Found::Good:
            _lastGood[name] = std::move(text);
            return fields;
        case Found::Missing:
            // A first launch has neither file; a record gone with its backup still there was lost
            // (deleted, or set aside by a launch that saved nothing before it ended).
            return fallBack(name, "record " + quoted(name) + " is missing", false);
        case Found::Unreadable:
            break;
    }
    return fallBack(name, setAsideLine(name, reason), true);
}

std::string FileRecordBackend::setAsideLine(const std::string& name, const std::string& reason) {
    std::string line = "record " + quoted(name) + " could not be read (" + reason + ")";
    std::string asName;
    const std::string refused = setAside(recordPath(name), asName);
    if (refused.empty()) {
        return line + "; set aside as " + asName;
    }
    _blocked.insert(name);
    return line + " nor set aside (" + refused + "); it will not be written over";
}

nlohmann::json FileRecordBackend::fallBack(const std::string& name, std::string line, bool sayAlways) {
    nlohmann::json fields;
    std::string text;
    std::string backupReason;
    const Found backup = readRecord(backupPath(name), fields, text, backupReason);
    if (backup == Found::Good) {
        _lastGood[name] = text;
        _backupHolds[name] = std::move(text);
        report(line + "; using the previous good record");
        return fields;
    }
    std::string asName;
    if (backup == Found::Unreadable) {
        line += setAside(backupPath(name), asName).empty()
                    ? "; its unreadable backup set aside as " + asName
                    : "; its backup could not be read (" + backupReason + ")";
    }
    if (sayAlways || backup == Found::Unreadable) {
        report(line + "; starting afresh");
    }
    return nlohmann::json::object();
}

FileRecordBackend::Found FileRecordBackend::readRecord(const std::string& path, nlohmann::json& fields,
                                                       std::string& text, std::string& reason) {
    switch (_files->read(path, text, reason, kLargestRecordBytes)) {
        case FileSystem::Presence::Missing:
            return Found::Missing;
        case FileSystem::Presence::Failed:
            return Found::Unreadable;
        case FileSystem::Presence::Found:
            break;
    }
    if (nestingDepth(text) > kDeepestNesting) {
        reason = "nested deeper than " + std::to_string(kDeepestNesting) + " levels";
        return Found::Unreadable;
    }
    fields = nlohmann::json::parse(text, nullptr, false);
    if (fields.is_discarded()) {
        reason = "not valid JSON";
        return Found::Unreadable;
    }
    if (!fields.is_object()) {
        reason = "not a JSON object";
        return Found::Unreadable;
    }
    return Found::Good;
}

std::string FileRecordBackend::setAside(const std::string& path, std::string& asName) {
    for (int number = 1;; ++number) {
        asName = path + kSetAsideSuffix + std::to_string(number);
        if (!_files->exists(asName)) {
            return _files->rename(path, asName);
        }
    }
}

bool FileRecordBackend::store(const std::string& name, const nlohmann::json& fields) {
    if (_blocked.contains(name)) {
        report("record " + quoted(name) + " not saved: it has no file of its own to write");
        return false;
    }
    const auto fail = [&name](const std::string& why) {
        report("record " + quoted(name) + " not saved (" + why + "); the previous one stays");
        return false;
    };
    if (const std::string why = _files->makeFolder(_folder); !why.empty()) {
        return fail("save folder " + _folder + ": " + why);
    }
    const std::string text = fields.dump(kIndent) + "\n";

    const auto lastGood = _lastGood.find(name);
    if (lastGood != _lastGood.end() && lastGood->second != text) {
        const auto backup = _backupHolds.find(name);
        if (backup == _backupHolds.end() || backup->second != lastGood->second) {
            if (const std::string why = replaceWhole(backupPath(name), lastGood->second); !why.empty()) {
                return fail("backup: " + why);
            }
            _backupHolds[name] = lastGood->second;
        }
    }
    if (const std::string why = replaceWhole(recordPath(name), text); !why.empty()) {
        return fail(why);
    }
    _lastGood[name] = text;
    if (const std::string why = _files->sync(_folder); !why.empty()) {
        report("record " + quoted(name) + " written, but the save folder could not be synced (" + why + ")");
        return false;
    }
    return true;
}

std::string FileRecordBackend::replaceWhole(const std::string& path, const std::string& bytes) {
    // A temporary file left by a killed save, or anything else put under its name (a link to a file
    // elsewhere), is taken away first; the new one is then created, never written through.
    const std::string temporary = path + kTemporarySuffix;
    _files->remove(temporary);
    std::string why = _files->create(temporary, bytes);
    if (why.empty()) {
        why = _files->sync(temporary);
    }
    if (why.empty()) {
        why = _files->rename(temporary, path);
    }
    if (!why.empty()) {
        _files->remove(temporary);
    }
    return why;
}

}  // namespace platform
