#pragma once
// Reads the game's C++ sources and lists the (string table, entry) pairs they bind, so a data
// test can check that every entry shown exists in every language. It follows what the code does
// with texts rather than compiling it: the binding calls (SetEntry, SetReference, OpenSnackbar,
// the localization service's Get, Format, Bind and HasEntry), the constants and local variables
// their arguments name, choices (c ? "a" : "b"), joins ("x" + entry) and the game's own helpers
// that hand a parameter on to such a call (followed to any depth). Entries computed from data
// (catalogue acronyms) are not listed; their features' data tests check them.

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lptest {

class StringUseScanner {
 public:
    struct File {
        std::string path;  // relative, for messages and for finding a file's own header
        std::string text;
    };
    using Use = std::pair<std::string, std::string>;  // table, entry

    // Every .cpp and .h under the folders (relative to root).
    static std::vector<File> ReadSources(const std::filesystem::path& root,
                                         const std::vector<std::string>& folders);

    // The pairs bound by literal or resolvable entries, with the file of one use each.
    static std::set<std::pair<Use, std::string>> Scan(const std::vector<File>& files);
};

}  // namespace lptest
