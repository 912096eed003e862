#include "settings_store.h"

#include "ini_text.h"
#include "settings_location.h"
#include "store_file.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace krandel {

SettingsStore::SettingsStore(QByteArray section)
    : fileName_(SettingsFileName()), section_(std::move(section)) {}

SettingsStore::~SettingsStore() {
    Flush();
}

QString SettingsStore::GetSetting(const QString& key, const QString& fallback) const {
    const auto saved = std::find_if(saved_.begin(), saved_.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    if (saved != saved_.end()) {
        return saved->second;
    }
    const std::optional<QByteArray>& text = FileText();
    const std::optional<QByteArray> value =
        text ? IniValue(*text, section_, key.toUtf8()) : std::nullopt;
    return value ? QString::fromUtf8(*value) : fallback;
}

const std::optional<QByteArray>& SettingsStore::FileText() const {
    if (!fileText_) {
        fileText_ = ReadStoreFile(fileName_);
    }
    return *fileText_;
}

void SettingsStore::SaveSetting(const QString& key, const QString& value) {
    const auto saved = std::find_if(saved_.begin(), saved_.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    if (saved != saved_.end()) {
        saved->second = value;
    } else {
        saved_.emplace_back(key, value);
    }
}

// The file is read again first: it may have changed since the game started, and a file that
// cannot be read cannot be rewritten without losing what it holds.
std::optional<QByteArray> SettingsStore::UpdatedText() const {
    if (saved_.empty()) {
        return std::nullopt;
    }
    const std::optional<QByteArray> text = ReadStoreFile(fileName_);
    if (!text) {
        return std::nullopt;
    }
    QByteArray updated = *text;
    for (const auto& [key, value] : saved_) {
        updated = WithIniValue(updated, section_, key.toUtf8(), value.toUtf8());
    }
    if (updated == *text) {
        return std::nullopt;
    }
    return updated;
}

// Most flushes find the file holding their values already; only a change waits for the lock, and
// with it for a write of the statistics still under way.
void SettingsStore::Flush() {
    if (!UpdatedText()) {
        return;
    }
    const StoreLock lock(fileName_);
    if (const std::optional<QByteArray> text = UpdatedText()) {
        ReplaceStoreFile(fileName_, *text);
    }
}

std::optional<QByteArray> SettingsStore::TakeUpdatedText() {
    std::optional<QByteArray> text = UpdatedText();
    saved_.clear();
    return text;
}

} // namespace krandel
