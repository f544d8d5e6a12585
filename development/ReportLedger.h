#pragma once
// A pending-report queue kept under one protected key: a list of training records (an Items
// wrapper) in which each entry names one training by its id and says whether the server accepted
// that report (is_save_server_element). Entries are never removed one by one; marking a report as
// not sent re-opens an entry that was already sent. A stored value that cannot be read counts as
// an empty queue, so the next mark writes a sound list again.

#include <optional>
#include <string>
#include <vector>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"

template <class Record, int Record::*Id>
class ReportLedger {
 public:
    explicit ReportLedger(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

    // The entries in queue order; none when the value is empty or cannot be read.
    std::optional<std::vector<Record>> Entries() const {
        return GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<Record>(_key);
    }

    // Sets the mark of every entry of the training, or appends one entry holding only the id.
    void Mark(int id, bool isSaveServer) const {
        std::vector<Record> list = Entries().value_or(std::vector<Record>{});
        bool found = false;
        for (Record& entry : list) {
            if (entry.*Id != id) continue;
            entry.is_save_server_element = isSaveServer;
            found = true;
        }
        if (!found) {
            Record entry;
            entry.*Id = id;
            entry.is_save_server_element = isSaveServer;
            list.push_back(entry);
        }
        GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(_key, list);
    }

    // The ids whose report the server has not accepted yet, in queue order.
    std::vector<int> Unsent() const {
        std::vector<int> ids;
        if (auto list = Entries())
            for (const Record& entry : *list)
                if (!entry.is_save_server_element) ids.push_back(entry.*Id);
        return ids;
    }

    bool IsUnsent(int id) const {
        for (int unsent : Unsent())
            if (unsent == id) return true;
        return false;
    }

    void Clear() const { PlayerPrefsSafe::SetString(_key, ""); }

 private:
    std::string _key;
};
