#pragma once
// String tables per language ("ru", "en", "pt"), the selected language, and texts bound to an
// entry that follow the language at once.
//
// A table file assets/strings/<Table>.json holds {"entry": {"ru": "...", "en": "...", "pt": "..."}}.
// Texts may carry positional arguments "{0}", "{1}", ...

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lp {

class LocalizedText;

class LocalizationService {
 public:
    using Args = std::vector<std::string>;

    static constexpr const char* kLocales[] = {"ru", "en", "pt"};

    LocalizationService();
    ~LocalizationService();
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    // Loads every *.json of the folder as the table named after the file; returns the count.
    int LoadTables(const std::filesystem::path& folder);
    // Adds (or adds to) a table from its JSON text; false, with one log line, for a bad text.
    bool LoadTable(const std::string& table, std::string_view json);

    // Makes one of the available locales current; an unknown code logs and changes nothing.
    bool SelectLocale(const std::string& code);
    const std::string& SelectedLocale() const { return selected_; }
    std::vector<std::string> AvailableLocales() const;

    bool HasTable(const std::string& table) const;
    // Whether the table's key list holds the entry (in any language).
    bool HasEntry(const std::string& table, const std::string& key) const;
    // The text of one language, without fallback.
    std::optional<std::string> Find(const std::string& table, const std::string& key,
                                    const std::string& locale) const;
    // The text in the selected language, else English, else Russian, with arguments put in; a
    // missing entry gives the key itself and one log line.
    std::string Get(const std::string& table, const std::string& key, const Args& args = {}) const;
    template <class... A>
    std::string Format(const std::string& table, const std::string& key, const A&... args) const {
        return Get(table, key, Args{ArgText(args)...});
    }

    // Adds or replaces one language's text of an entry (creating table and entry); bound texts of
    // the entry follow at once.
    void AddEntry(const std::string& table, const std::string& key, const std::string& locale,
                  const std::string& text);

    // Calls onText now and after every change of the language or of the entry, until the returned
    // handle is dropped.
    std::unique_ptr<LocalizedText> Bind(std::string table, std::string key,
                                        std::function<void(const std::string&)> onText, Args args = {});

    // "{0}" and the like replaced by the arguments; other braces stay as they are.
    static std::string PutArguments(std::string_view text, const Args& args);

    static std::string ArgText(const std::string& value) { return value; }
    static std::string ArgText(const char* value) { return value; }
    static std::string ArgText(std::string_view value) { return std::string(value); }
    template <class N>
    requires std::is_arithmetic_v<N>
    static std::string ArgText(N value) { return std::to_string(value); }

 private:
    friend class LocalizedText;
    struct Binding;

    void Notify(const std::string* table, const std::string* key);
    // Each missing text is logged once, however often it is asked for.
    void ReportOnce(const std::string& what) const;

    // table -> key -> locale -> text
    std::map<std::string, std::map<std::string, std::map<std::string, std::string>>, std::less<>> tables_;
    std::string selected_ = "en";
    mutable std::set<std::string> reported_;
    std::shared_ptr<std::vector<Binding*>> bindings_;
};

// A text bound to (table, entry); unbinds when destroyed.
class LocalizedText {
 public:
    ~LocalizedText();
    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;

    const std::string& table() const;
    const std::string& key() const;
    std::string Value() const;
    void SetArguments(LocalizationService::Args args);

 private:
    friend class LocalizationService;
    LocalizedText(LocalizationService* service, std::unique_ptr<LocalizationService::Binding> binding);

    LocalizationService* service_;
    std::weak_ptr<std::vector<LocalizationService::Binding*>> registry_;
    std::unique_ptr<LocalizationService::Binding> binding_;
};

}  // namespace lp
