#pragma once
// The picture table: how a sprite resource path that has no picture file is drawn. Every JSON file
// under the assets folder's pictures/ maps resource paths to one emoji sequence each, with an
// optional background shape and colour and the picture's size:
//   "HomeScene/car": {"emoji": "🚗", "shape": "circle", "background": "#DCEBFA", "size": 160}

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Color.h"

namespace lp {

enum class PictureShape { None, Circle, Rounded };

struct Picture {
    static constexpr int kDefaultSize = 128;
    static constexpr int kMinSize = 8;
    static constexpr int kMaxSize = 1024;

    std::string emoji;  // UTF-8
    PictureShape shape = PictureShape::None;
    std::optional<Color> background;
    int size = kDefaultSize;  // the side of the square picture in pixels
};

class PictureTable {
 public:
    // Every *.json file of the folder (and its subfolders), in name order. A bad row, or a path that
    // an earlier file already has, is skipped with one log line; so is a file that is not a JSON
    // object. A missing folder is an empty table.
    static PictureTable ReadFolder(const std::filesystem::path& folder);
    // The rows of one file; `source` names the file in log lines.
    void AddFile(const std::string& source, std::string_view text);

    const Picture* Find(std::string_view path) const;
    std::size_t size() const { return rows_.size(); }
    // Path -> picture, in path order.
    std::map<std::string, Picture, std::less<>> Rows() const;

    // The table of the current assets folder (Assets::Root()), read again when the root changes.
    static const PictureTable& Current();

 private:
    struct Row {
        Picture picture;
        std::string source;
    };
    std::map<std::string, Row, std::less<>> rows_;
};

}  // namespace lp
