/*
 * Holds texts by table, key and locale, and pushes them to bound listeners. Loading a table,
 * adding an entry or switching the locale ends in Notify, which looks up each matching binding's
 * text again through Get and hands it to the callback. A LocalizedText handle owns its binding,
 * while the service lists only raw pointers in a shared registry. Handles watch that registry
 * weakly, so either side may be destroyed first.
 */
#include "platform/services/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace lp {

// What is needed to produce the text again at any time; onText may be empty, and then the text is
// only read through the handle.
struct LocalizationService::Binding {
    std::string table;
    std::string key;
    Args args;
    std::function<void(const std::string&)> onText;
};

// The registry's lifetime doubles as the sign that the service is alive: handles keep weak
// pointers to it, which expire with the service.
LocalizationService::LocalizationService() : bindings_(std::make_shared<std::vector<Binding*>>()) {}

LocalizationService::~LocalizationService() = default;

int LocalizationService::LoadTables(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("No string tables at " + folder.string());
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the load order, and so the order of log lines
    // and callbacks, repeatable.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The stem names the table, so "menu.json" fills "menu". An unreadable file yields empty
        // text, which fails to parse and is not counted.
        if (LoadTable(file.stem().string(), text.str())) ++loaded;
    }
    return loaded;
}

bool LocalizationService::LoadTable(const std::string& table, std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which is neither object nor
    // array and so fails the next check.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object() && !root.is_array()) {
        Log::Error("String table \"" + table + "\" is not JSON of entries; it is left out");
        return false;
    }
    // Loading into an existing table merges: texts with the same key and locale are replaced,
    // others stay.
    auto& entries = tables_[table];
    auto addEntry = [&](const std::string& key, const nlohmann::json& texts) {
        if (!texts.is_object()) return false;
        for (const auto& [locale, text] : texts.items()) {
            // A locale whose value is not a string is passed over without counting as a bad entry.
            if (text.is_string()) entries[key][locale] = text.get<std::string>();
        }
        return true;
    };
    int skipped = 0;
    if (root.is_object()) {
        for (const auto& [key, texts] : root.items()) {
            if (!addEntry(key, texts)) ++skipped;
        }
    } else {
        // Also accepted: [{"key": "...", "ru": "...", "en": "...", "pt": "..."}, ...]
        for (const auto& item : root) {
            if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) {
                ++skipped;
                continue;
            }
            nlohmann::json texts = item;
            // With "key" gone, the remaining members are the locale texts, the same shape as in
            // the object form.
            texts.erase("key");
            addEntry(item["key"].get<std::string>(), texts);
        }
    }
    if (skipped > 0) {
        Log::Warning("String table \"" + table + "\": " + std::to_string(skipped) + " bad entries skipped");
    }
    Notify(&table, nullptr);
    return true;
}

// Accepts only codes in the fixed kLocales list, whether or not any texts are loaded for them.
// Selecting the current locale succeeds without calling the listeners again.
bool LocalizationService::SelectLocale(const std::string& code) {
    const auto available = AvailableLocales();
    if (std::find(available.begin(), available.end(), code) == available.end()) {
        Log::Warning("No locale \"" + code + "\"; the language stays \"" + selected_ + "\"");
        return false;
    }
    if (selected_ == code) return true;
    selected_ = code;
    Notify(nullptr, nullptr);
    return true;
}

std::vector<std::string> LocalizationService::AvailableLocales() const {
    return {std::begin(kLocales), std::end(kLocales)};
}

bool LocalizationService::HasTable(const std::string& table) const { return tables_.contains(table); }

bool LocalizationService::HasEntry(const std::string& table, const std::string& key) const {
    auto t = tables_.find(table);
    return t != tables_.end() && t->second.contains(key);
}

std::optional<std::string> LocalizationService::Find(const std::string& table, const std::string& key,
                                                     const std::string& locale) const {
    auto t = tables_.find(table);
    if (t == tables_.end()) return std::nullopt;
    auto e = t->second.find(key);
    if (e == t->second.end()) return std::nullopt;
    auto text = e->second.find(locale);
    if (text == e->second.end()) return std::nullopt;
    return text->second;
}

// Tries the selected locale, then "en", then "ru"; with "pt" selected and only "ru" present, the
// Russian text is returned and the gap logged. If all three fail, the key itself is the text.
std::string LocalizationService::Get(const std::string& table, const std::string& key,
                                     const Args& args) const {
    for (const std::string& locale : {selected_, std::string("en"), std::string("ru")}) {
        if (auto text = Find(table, key, locale)) {
            if (locale != selected_) {
                ReportOnce("No \"" + selected_ + "\" text for " + table + "/" + key + "; \"" + locale +
                           "\" shown");
            }
            return PutArguments(*text, args);
        }
    }
    ReportOnce("No text for " + table + "/" + key);
    return key;
}

void LocalizationService::ReportOnce(const std::string& what) const {
    // The insert succeeds only for a message not seen before, so a text fetched repeatedly does
    // not flood the log.
    if (reported_.insert(what).second) Log::Warning(what);
}

void LocalizationService::AddEntry(const std::string& table, const std::string& key,
                                   const std::string& locale, const std::string& text) {
    tables_[table][key][locale] = text;
    Notify(&table, &key);
}

// Replaces "{n}" with argument n: "{0} of {1}" with "3" and "10" gives "3 of 10". Anything else in
// braces, or an index without an argument, stays as written. Inserted arguments are not scanned
// again.
std::string LocalizationService::PutArguments(std::string_view text, const Args& args) {
    if (args.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            // Takes at most four digits, which keeps index from overflowing; "{12345}" then finds
            // no "}" after the fourth and stays literal.
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i <= 4) {
                index = index * 10 + static_cast<size_t>(text[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args[index];
                // Continues after the closing brace, since the loop's own increment steps past it.
                i = j;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::unique_ptr<LocalizedText> LocalizationService::Bind(std::string table, std::string key,
                                                         std::function<void(const std::string&)> onText,
                                                         Args args) {
    // On the heap, so the address in the registry stays valid when ownership moves into the
    // handle.
    auto binding = std::make_unique<Binding>(
        Binding{std::move(table), std::move(key), std::move(args), std::move(onText)});
    Binding* raw = binding.get();
    bindings_->push_back(raw);
    std::unique_ptr<LocalizedText> handle(new LocalizedText(this, std::move(binding)));
    // Delivers the first text at once, before the caller has received the handle.
    if (raw->onText) raw->onText(Get(raw->table, raw->key, raw->args));
    return handle;
}

// A null table or key matches everything, so two nulls refresh every binding, as a locale change
// requires.
void LocalizationService::Notify(const std::string* table, const std::string* key) {
    // A copy, since a callback may bind or unbind texts.
    const std::vector<Binding*> current = *bindings_;
    for (Binding* binding : current) {
        // An earlier callback may have destroyed this binding, so its pointer is looked up in the
        // live registry before it is dereferenced.
        if (std::find(bindings_->begin(), bindings_->end(), binding) == bindings_->end()) continue;
        if (table && binding->table != *table) continue;
        if (key && binding->key != *key) continue;
        if (binding->onText) binding->onText(Get(binding->table, binding->key, binding->args));
    }
}

LocalizedText::LocalizedText(LocalizationService* service,
                             std::unique_ptr<LocalizationService::Binding> binding)
    : service_(service), registry_(service->bindings_), binding_(std::move(binding)) {}

LocalizedText::~LocalizedText() {
    // Unregisters before binding_ is freed, so the registry keeps no dangling pointer; once the
    // service is gone there is nothing to erase.
    if (auto registry = registry_.lock()) std::erase(*registry, binding_.get());
}

const std::string& LocalizedText::table() const { return binding_->table; }
const std::string& LocalizedText::key() const { return binding_->key; }

std::string LocalizedText::Value() const {
    // An expired registry means service_ no longer points to a live object, so the key stands in
    // for the text.
    if (registry_.expired()) return binding_->key;
    return service_->Get(binding_->table, binding_->key, binding_->args);
}

// The new arguments are stored in any case, but the callback runs only while the service lives.
void LocalizedText::SetArguments(LocalizationService::Args args) {
    binding_->args = std::move(args);
    if (!registry_.expired() && binding_->onText) binding_->onText(Value());
}

}  // namespace lp
