/*
 * Turns three JSON tables into ordered maps keyed by question id and stores them in the
 * process-wide directory. The question and answer readers build a local map and move it in only
 * after the whole table is accepted, so a rejected table leaves the earlier map in use. The hint
 * reader clears its map first and looks up owners in IQQuestionData, so it has to run after the
 * questions are in place.
 */
#include "development/IQTestDirectory.h"

#include <exception>
#include <optional>

#include "core/JsonHelper.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace {

template <class T>
std::optional<std::vector<T>> ReadRows(std::string_view table, const char* what) {
    auto rows = JsonHelper::TryFromJson<T>(JsonHelper::FixJson(table), true);
    if (!rows) lp::Log::Error(std::string("IQ_Test: the ") + what + " table is no JSON array");
    return rows;
}

std::string Asset(const char* path) {
    auto text = lp::Assets::ReadText(path);
    if (!text) {
        lp::Log::Error(std::string("IQ_Test: no built-in table ") + path);
        // A missing asset stands for an empty array, so loading goes on to the other tables.
        return "[]";
    }
    return *text;
}

}  // namespace

IQTestDirectory& IQTestDirectory::Instance() {
    static IQTestDirectory directory;
    return directory;
}

void LoadIQData::GetAllIqData() {
    GetQuestionData(Asset(kQuestionsAsset));
    GetAnswerBtnData(Asset(kAnswersAsset));
    GetIQHintsData(Asset(kHintsAsset));
}

bool LoadIQData::GetQuestionData(std::string_view table) {
    const auto rows = ReadRows<IQQuestion>(table, "question");
    if (!rows) return false;
    OrderedDictionary<int, IQQuestion> questions;
    for (const IQQuestion& row : *rows) {
        // One repeated id rejects the whole table, not just the second row.
        if (questions.Contains(row.id)) {
            lp::Log::Error("IQ_Test: question " + std::to_string(row.id) + " is in the table twice");
            return false;
        }
        questions.Set(row.id, row);
    }
    IQTestDirectory::Instance().IQQuestionData = std::move(questions);
    return true;
}

bool LoadIQData::GetAnswerBtnData(std::string_view table) {
    const auto rows = ReadRows<IQTestQuestion>(table, "answer");
    if (!rows) return false;
    OrderedDictionary<int, std::vector<IQTestQuestion>> answers;
    std::vector<IQTestQuestion> group;
    // Stores the finished run of rows under its question id. An empty group is accepted, which
    // covers a table without rows.
    const auto close = [&answers, &group] {
        if (group.empty()) return true;
        const int id = group.front().IqQuestionId;
        // A question's rows must be adjacent: with ids 1, 1, 2, 1 the last group finds 1 already
        // stored and the table is refused.
        if (answers.Contains(id)) {
            lp::Log::Error("IQ_Test: the answers of question " + std::to_string(id) + " are split");
            return false;
        }
        answers.Set(id, std::move(group));
        // The vector was moved from, so it is cleared to a known empty state before the next group
        // fills it.
        group.clear();
        return true;
    };
    for (const IQTestQuestion& row : *rows) {
        if (!group.empty() && group.front().IqQuestionId != row.IqQuestionId && !close()) return false;
        group.push_back(row);
    }
    // The last group has no following row to close it, so it is closed here.
    if (!close()) return false;
    IQTestDirectory::Instance().IQAnswerData = std::move(answers);
    return true;
}

bool LoadIQData::GetIQHintsData(std::string_view table) {
    IQTestDirectory& directory = IQTestDirectory::Instance();
    directory.IQHintsData.Clear();
    const auto rows = ReadRows<IQHintsModelData>(table, "hint");
    if (!rows) return false;
    OrderedDictionary<int, IQHintsModelData> hints;
    for (const IQHintsModelData& hint : *rows) {
        const IQQuestion* owner = nullptr;
        // The maps share no key with the hint rows, so questions are scanned in order and the
        // first with the same picture owns the hint.
        for (const auto& [id, question] : directory.IQQuestionData) {
            if (question.image_name == hint.KeyImage) {
                owner = &question;
                break;
            }
        }
        if (owner == nullptr) {
            lp::Log::Error("Ошибка в получение данных iq test keyImage: " + hint.KeyImage);
            break;
        }
        if (hints.Contains(owner->id)) {
            lp::Log::Error("IQ_Test: question " + std::to_string(owner->id) + " has two hints");
            return false;
        }
        hints.Set(owner->id, hint);
    }
    directory.IQHintsData = std::move(hints);
    return true;
}
