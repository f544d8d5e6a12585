#include "platform/ui/PictureTable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace lp {

namespace {

// Longer than any emoji sequence the font has (a family or a flag with its tags).
constexpr std::size_t kMaxEmojiBytes = 64;

std::optional<Color> ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data() + 1, end, rgb, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return Color::FromRgb(rgb);
}

// A resource path as the code names it: relative, without empty, "." or ".." parts.
bool IsResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return path.find('\\') == std::string::npos;
}

// The picture of one row; the reason it is not one otherwise.
std::optional<Picture> ReadRow(const nlohmann::json& row, std::string& problem) {
    if (!row.is_object()) {
        problem = "not an object";
        return std::nullopt;
    }
    Picture picture;
    auto emoji = row.find("emoji");
    // A row without an emoji is a plain shape of its background colour (a card's look).
    const bool plain =
        (emoji == row.end() || (emoji->is_string() && emoji->get_ref<const std::string&>().empty())) &&
        row.contains("background");
    if (!plain &&
        (emoji == row.end() || !emoji->is_string() || emoji->get_ref<const std::string&>().empty() ||
         emoji->get_ref<const std::string&>().size() > kMaxEmojiBytes)) {
        problem = "no emoji";
        return std::nullopt;
    }
    if (!plain) picture.emoji = emoji->get<std::string>();
    if (auto shape = row.find("shape"); shape != row.end()) {
        const std::string name = shape->is_string() ? shape->get<std::string>() : "";
        if (name == "circle") {
            picture.shape = PictureShape::Circle;
        } else if (name == "rounded") {
            picture.shape = PictureShape::Rounded;
        } else if (name != "none") {
            problem = "shape is not \"circle\", \"rounded\" or \"none\"";
            return std::nullopt;
        }
    }
    if (auto background = row.find("background"); background != row.end()) {
        picture.background =
            background->is_string() ? ParseColour(background->get<std::string>()) : std::nullopt;
        if (!picture.background) {
            problem = "background is not a #RRGGBB colour";
            return std::nullopt;
        }
    }
    if (auto size = row.find("size"); size != row.end()) {
        if (!size->is_number_integer() || size->get<std::int64_t>() < Picture::kMinSize ||
            size->get<std::int64_t>() > Picture::kMaxSize) {
            problem = "size is not a whole number of pixels from " + std::to_string(Picture::kMinSize) +
                      " to " + std::to_string(Picture::kMaxSize);
            return std::nullopt;
        }
        picture.size = static_cast<int>(size->get<std::int64_t>());
    }
    return picture;
}

}  // namespace

void PictureTable::AddFile(const std::string& source, std::string_view text) {
    nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object()) {
        Log::Error("Picture table " + source + " is not a JSON object: skipped");
        return;
    }
    for (const auto& [path, row] : file.items()) {
        std::string problem = "not a resource path";
        std::optional<Picture> picture = IsResourcePath(path) ? ReadRow(row, problem) : std::nullopt;
        if (!picture) {
            Log::Error("Picture table " + source + ": \"" + path + "\" skipped, " + problem);
            continue;
        }
        auto [found, added] = rows_.try_emplace(path, Row{std::move(*picture), source});
        if (!added) {
            Log::Error("Picture table " + source + ": \"" + path + "\" skipped, " + found->second.source +
                       " already has it");
        }
    }
}

PictureTable PictureTable::ReadFolder(const std::filesystem::path& folder) {
    PictureTable table;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return table;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (error) Log::Error("Picture table: cannot list " + folder.string() + ": " + error.message());
    // Name order, so that which of two files keeps a shared path does not depend on the disk.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string source = file.lexically_relative(folder).generic_string();
        std::ifstream in(file, std::ios::binary);
        if (!in.is_open()) {
            Log::Error("Picture table " + source + " cannot be read: skipped");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        table.AddFile(source, text.str());
    }
    return table;
}

const Picture* PictureTable::Find(std::string_view path) const {
    auto found = rows_.find(path);
    return found == rows_.end() ? nullptr : &found->second.picture;
}

std::map<std::string, Picture, std::less<>> PictureTable::Rows() const {
    std::map<std::string, Picture, std::less<>> rows;
    for (const auto& [path, row] : rows_) rows.emplace(path, row.picture);
    return rows;
}

const PictureTable& PictureTable::Current() {
    static std::filesystem::path root;
    static PictureTable table;
    if (root.empty() || root != Assets::Root()) {
        root = Assets::Root();
        table = ReadFolder(root / "pictures");
    }
    return table;
}

}  // namespace lp
