#include "settings_store.h"

#include "ini_text.h"
#include "settings_location.h"
#include "store_writer.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace krandel {

namespace {

struct LiveStores {
    std::mutex mutex;
    std::set<SettingsStore*> stores;
};

// Never destroyed, like the writers: the program may end through exit() with stores still alive.
LiveStores& AllLiveStores() {
    static auto* live = new LiveStores;
    return *live;
}

// A program that ends through exit(), as Qt's X11 platform ends it when the display goes, runs no
// destructor of its stores; what they had saved is written on the way out all the same.
void FlushLiveStores() {
    {
        LiveStores& live = AllLiveStores();
        const std::lock_guard guard(live.mutex);
        for (SettingsStore* store : live.stores) {
            store->Flush();
        }
    }
    StoreWriter::FinishAll();
}

} // namespace

SettingsStore::SettingsStore(QByteArray section)
    : fileName_(SettingsFileName()), section_(std::move(section)) {
    if (!fileName_.isEmpty()) {
        writer_ = StoreWriter::For(fileName_);
    }
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(FlushLiveStores); });
    LiveStores& live = AllLiveStores();
    const std::lock_guard guard(live.mutex);
    live.stores.insert(this);
}

SettingsStore::~SettingsStore() {
    {
        LiveStores& live = AllLiveStores();
        const std::lock_guard guard(live.mutex);
        live.stores.erase(this);
    }
    Flush();
    FinishWriting();
}

QString SettingsStore::GetSetting(const QString& key, const QString& fallback) const {
    const auto saved = std::find_if(saved_.begin(), saved_.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    if (saved != saved_.end()) {
        return saved->second;
    }
    const QByteArray name = key.toUtf8();
    const auto value = Section().values.constFind(QByteArrayView(name));
    return value != Section().values.cend() ? QString::fromUtf8(*value) : fallback;
}

const SettingsStore::ReadSection& SettingsStore::Section() const {
    if (!read_) {
        read_.emplace();
        if (const std::optional<QByteArray> text = writer_ ? writer_->KnownText() : std::nullopt) {
            read_->text = *text;
            read_->values = IniSection(read_->text, section_);
        }
    }
    return *read_;
}

void SettingsStore::SaveSetting(const QString& key, const QString& value) {
    const auto saved = std::find_if(saved_.begin(), saved_.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    if (saved != saved_.end()) {
        saved->second = value;
    } else {
        saved_.emplace_back(key, value);
    }
    unflushed_ = true;
}

// Every value saved goes again, not only the ones saved since the last flush: the file may have
// been changed meanwhile, by another program or a person, and what the game saved last stands.
// Without a value saved since, there is nothing to hand over.
void SettingsStore::Flush() {
    if (!writer_ || !std::exchange(unflushed_, false)) {
        return;
    }
    IniValues values;
    for (const auto& [key, value] : saved_) {
        values.append({key.toUtf8(), value.toUtf8()});
    }
    writer_->Hand([section = section_, values](std::optional<QByteArray>& text) {
        if (text) {
            *text = WithIniValues(*text, section, values);
        }
    });
}

void SettingsStore::FinishWriting() {
    if (writer_) {
        writer_->Finish();
    }
}

} // namespace krandel
