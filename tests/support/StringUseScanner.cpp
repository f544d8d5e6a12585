/*
 * Finds the table and entry texts that reach the binding calls by matching characters in masked
 * source text, with no real parser. Scan hands the files to a Scanner, which parses each one once
 * and then searches for calls of known sinks, the functions whose arguments name a table and an
 * entry. Calls finds the call sites, Substitute and Eval turn the arguments into possible texts,
 * and Record either stores finished pairs or turns the surrounding function into a new sink. Run
 * repeats this until no sink is added, so helpers are followed from the binding call outwards. An
 * expression that cannot be read gives nullopt, and its call is then passed over without a
 * message.
 */
#include "StringUseScanner.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace lptest {
namespace {

// One piece of a text the code builds: a literal, or a parameter of the function it is in.
struct Piece {
    bool param = false;
    std::string text;
    // Counts from 0 at the first argument; a negative index counts from the end, so -1 is the last
    // argument.
    int index = 0;
    // Record relies on this equality to recognise a helper it already has, and Resolve to compare
    // constants found in several files.
    bool operator==(const Piece& other) const = default;
};
using Template = std::vector<Piece>;
using Choices = std::vector<Template>;  // the texts it may be

// The cast matters for bytes above 0x7f, such as UTF-8 in a source: a negative char passed to
// isalnum is undefined behaviour.
bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every text of `left` followed by every text of `right`.
Choices Join(const Choices& left, const Choices& right) {
    // Two texts on the left and three on the right give six. An empty side gives an empty result,
    // so callers that build up a text start from one empty Template, not from an empty Choices.
    Choices out;
    for (const auto& l : left)
        for (const auto& r : right) {
            Template t = l;
            t.insert(t.end(), r.begin(), r.end());
            out.push_back(std::move(t));
        }
    return out;
}

bool Concrete(const Template& t) {
    return std::none_of(t.begin(), t.end(), [](const Piece& p) { return p.param; });
}

// Meant for a concrete template: a parameter piece has an empty text and would vanish from the
// result unnoticed.
std::string Joined(const Template& t) {
    std::string out;
    for (const Piece& p : t) out += p.text;
    return out;
}

// A source with its comments blanked and its literals' insides masked (same length), so brackets
// and operators can be matched without meeting them inside texts.
struct Parsed {
    std::string path;
    // Pairs a source with its header, and a qualifier with the file named after it.
    std::string stem;
    std::string src;
    // Offsets are valid in both src and code: structure is looked up here, while a literal's real
    // characters are read from src.
    std::string code;
    std::vector<int> match;  // partner of each bracket, else -1
    // Offsets of every opening brace in ascending order, so a walk from the back meets inner
    // bodies before the ones around them.
    std::vector<int> braces;
};

// Works in two passes: the first masks comments and literals in place, the second pairs brackets.
// The order matters, since a bracket inside a text or comment would otherwise upset the pairing.
Parsed Parse(const StringUseScanner::File& file) {
    Parsed p;
    p.path = file.path;
    p.stem = std::filesystem::path(file.path).stem().string();
    p.src = file.text;
    p.code = file.text;
    std::string& c = p.code;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n;) {
        if (c[i] == '/' && i + 1 < n && c[i + 1] == '/') {
            while (i < n && c[i] != '\n') c[i++] = ' ';
        } else if (c[i] == '/' && i + 1 < n && c[i + 1] == '*') {
            while (i < n && !(c[i] == '*' && i + 1 < n && c[i + 1] == '/')) {
                if (c[i] != '\n') c[i] = ' ';
                ++i;
            }
            for (int k = 0; k < 2 && i < n; ++k) c[i++] = ' ';
        } else if (c[i] == 'R' && i + 1 < n && c[i + 1] == '"' && (i == 0 || !IsIdent(c[i - 1]))) {
            const std::size_t open = c.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + c.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = c.find(close, open);
            const std::size_t stop = end == std::string::npos ? n : end + close.size();
            for (std::size_t k = i; k < stop; ++k) c[k] = c[k] == '\n' ? '\n' : '_';
            i = stop;
        } else if (c[i] == '"' || c[i] == '\'') {
            const char quote = c[i++];
            while (i < n && c[i] != quote) {
                // The backslash and the character after it are masked together, so an escaped
                // quote does not end the literal: in "a\"b" all four inner characters become
                // underscores.
                if (c[i] == '\\' && i + 1 < n) c[i++] = '_';
                c[i++] = '_';
            }
            ++i;
        } else {
            ++i;
        }
    }
    p.match.assign(n, -1);
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < n; ++i) {
        const char ch = c[i];
        if (ch == '(' || ch == '{' || ch == '[') {
            stack.push_back(i);
            if (ch == '{') p.braces.push_back(static_cast<int>(i));
        } else if (ch == ')' || ch == '}' || ch == ']') {
            const char open = ch == ')' ? '(' : ch == '}' ? '{' : '[';
            // A closing bracket that does not fit the innermost open one is ignored and keeps -1.
            // Users of match have to allow for that value.
            if (!stack.empty() && c[stack.back()] == open) {
                p.match[stack.back()] = static_cast<int>(i);
                p.match[i] = static_cast<int>(stack.back());
                stack.pop_back();
            }
        }
    }
    return p;
}

// Returns -1 when only spaces are left, so the result must be tested before it is used as an
// index.
int SkipSpacesBack(const std::string& c, int i) {
    while (i >= 0 && std::isspace(static_cast<unsigned char>(c[i]))) --i;
    return i;
}

int SkipSpaces(const std::string& c, int i, int end) {
    while (i < end && std::isspace(static_cast<unsigned char>(c[i]))) ++i;
    return i;
}

// Expects i on the word's last character and leaves it just before the first: in "foo bar" with i
// = 6 it returns "bar" and sets i to 3. When i is not on an identifier character the result is
// empty and i stays put.
std::string WordBefore(const std::string& c, int& i) {
    const int end = i;
    while (i >= 0 && IsIdent(c[i])) --i;
    return c.substr(i + 1, end - i);
}

// Top-level pieces of [begin, end) split at commas, as ranges.
std::vector<std::pair<int, int>> SplitArgs(const Parsed& f, int begin, int end) {
    std::vector<std::pair<int, int>> out;
    int depth = 0, angle = 0, start = begin;
    const std::string& c = f.code;
    for (int i = begin; i < end; ++i) {
        const char ch = c[i];
        if (ch == '(' || ch == '{' || ch == '[') {
            ++depth;
        } else if (ch == ')' || ch == '}' || ch == ']') {
            // Brackets of all three kinds share one counter, so the commas of a nested call or
            // initialiser do not split.
            --depth;
        } else if (ch == '<' && i > begin && IsIdent(c[i - 1]) && i + 1 < end && c[i + 1] != '<' &&
                   c[i + 1] != '=') {
            // A '<' directly after a name is taken as the start of template arguments, which keeps
            // `std::map<int, int>{}` in one piece. A comparison written with spaces, `a < b`, is
            // not counted.
            ++angle;
        } else if (ch == '>' && angle > 0 && c[i - 1] != '-') {
            // The '>' of an arrow, `p->x`, closes nothing.
            --angle;
        } else if (ch == ',' && depth == 0 && angle == 0) {
            out.emplace_back(start, i);
            start = i + 1;
        }
    }
    // An empty list gives no ranges, so `f()` counts zero arguments. Once a comma has been seen
    // the last piece is added even if it is blank.
    if (SkipSpaces(c, start, end) < end || !out.empty()) out.emplace_back(start, end);
    return out;
}

struct Function {
    bool lambda = false;
    std::string name;
    std::vector<std::string> params;
    // How many parameters have a default value; Applies uses it to work out the fewest arguments a
    // call may pass.
    int defaults = 0;
    int bodyBegin = 0;
    int bodyEnd = 0;
};

// The functions and lambdas whose bodies hold the position, innermost first.
std::vector<Function> Enclosing(const Parsed& f, int pos) {
    static const std::set<std::string> kSpecifiers = {"const", "override", "noexcept", "mutable", "final"};
    static const std::set<std::string> kControl = {"if", "for", "while", "switch", "catch", "return"};
    std::vector<Function> out;
    const std::string& c = f.code;
    for (auto it = f.braces.rbegin(); it != f.braces.rend(); ++it) {
        const int b = *it;
        // An unmatched brace has -1 as its partner, so it fails this test and never counts as a
        // body.
        if (!(b < pos && pos < f.match[b])) continue;
        int j = SkipSpacesBack(c, b - 1);
        // Steps back over what may stand between the parameter list and the body, as in `void
        // F(int a) const override {`, to reach the closing parenthesis.
        while (j >= 0 && IsIdent(c[j])) {
            int k = j;
            const std::string word = WordBefore(c, k);
            if (!kSpecifiers.count(word)) break;
            j = SkipSpacesBack(c, k);
        }
        // Namespaces, classes, initialisers and plain blocks have no parameter list before the
        // brace and are passed over. So is a lambda written as `[&] {`: its body then counts as
        // part of the function around it.
        if (j < 0 || c[j] != ')' || f.match[j] < 0) continue;
        const int open = f.match[j];
        int k = SkipSpacesBack(c, open - 1);
        Function fn;
        fn.bodyBegin = b;
        fn.bodyEnd = f.match[b];
        if (k >= 0 && c[k] == ']') {
            fn.lambda = true;
        } else {
            fn.name = WordBefore(c, k);
            // `if (...) {` and its like look just like a function definition here; only the
            // keyword tells them apart.
            if (fn.name.empty() || kControl.count(fn.name)) continue;
        }
        for (const auto& [pb, pe] : SplitArgs(f, open + 1, j)) {
            int cut = pe;
            int depth = 0;
            // Cuts the parameter at its default value, since the name is the last word before it:
            // `int count = 1` gives "count" and adds one to defaults. Brackets are counted so that
            // an '=' inside template arguments or parentheses does not cut.
            for (int i = pb; i < pe; ++i) {
                if (c[i] == '(' || c[i] == '{' || c[i] == '<') ++depth;
                if (c[i] == ')' || c[i] == '}' || c[i] == '>') --depth;
                if (c[i] == '=' && depth == 0) {
                    cut = i;
                    ++fn.defaults;
                    break;
                }
            }
            int e = cut - 1;
            while (e >= pb && !IsIdent(c[e])) --e;
            // Each parameter gets a place in the list even when no name is found, because
            // positions here must line up with argument positions at the calls.
            fn.params.push_back(e >= pb ? WordBefore(c, e) : std::string());
        }
        out.push_back(std::move(fn));
    }
    return out;
}

// Holds all state of one scan. Files are referred to by their index in files_, in sinks as well as
// in contexts.
class Scanner {
 public:
    explicit Scanner(const std::vector<StringUseScanner::File>& files) {
        for (const auto& file : files) files_.push_back(Parse(file));
    }

    // Each round tries every known sink on every file. If A passes its parameter to B and B passes
    // it to Get, round one learns B, round two learns A, and round three reads A's calls, adds no
    // sink and ends the loop.
    std::set<std::pair<StringUseScanner::Use, std::string>> Run() {
        sinks_ = BaseSinks();
        // The limit guarantees an end: a helper that calls itself with a lengthened text would
        // yield a new, longer template in each round.
        for (int round = 0; round < 12; ++round) {
            const std::size_t before = sinks_.size();
            // A copy is needed because Record appends to sinks_ while this loop runs, which could
            // move the elements under the reference.
            const auto sinks = sinks_;
            for (const Sink& sink : sinks) {
                for (std::size_t fi = 0; fi < files_.size(); ++fi) Calls(sink, static_cast<int>(fi));
            }
            if (sinks_.size() == before) break;
        }
        return uses_;
    }

 private:
    // A function whose call binds a text. Its table and entry are templates over its own
    // parameters, which Substitute fills from the arguments of a call.
    struct Sink {
        std::string name;
        Choices table, entry;
        bool base = false;
        bool localizationMember = false;  // Get and the like: only on the localization service
        int file = -1;                    // a game helper: where it is defined
        int params = 0, defaults = 0;
    };

    static Template Param(int index) { return {Piece{true, "", index}}; }

    static std::vector<Sink> BaseSinks() {
        std::vector<Sink> out;
        for (const char* name : {"SetEntry", "SetReference"})
            out.push_back({name, {Param(0)}, {Param(1)}, true});
        // Table and entry are the last two arguments in reverse order: in a call with four
        // arguments the table is argument 3 and the entry argument 2.
        out.push_back({"OpenSnackbar", {Param(-1)}, {Param(-2)}, true});
        for (const char* name : {"Get", "Format", "Bind", "HasEntry"}) {
            Sink s{name, {Param(0)}, {Param(1)}, true};
            // Other classes have members with such common names, so these count only when the
            // receiver is recognised.
            s.localizationMember = true;
            out.push_back(s);
        }
        return out;
    }

    // Looks backwards from the member's name at its receiver, which must be joined by a dot:
    // either a direct `Localization()` call or a name that the file sets from one.
    bool OnLocalization(const Parsed& f, int nameStart) const {
        int j = SkipSpacesBack(f.code, nameStart - 1);
        if (j < 0 || f.code[j] != '.') return false;
        j = SkipSpacesBack(f.code, j - 1);
        if (j >= 1 && f.code[j] == ')' && f.code[j - 1] == '(') {
            int k = j - 2;
            return WordBefore(f.code, k) == "Localization";
        }
        int k = j;
        const std::string receiver = WordBefore(f.code, k);
        if (receiver.empty()) return false;
        // A local name for the service: `auto& texts = lp::Services::Localization();`.
        const std::string declared = receiver + " = ";
        // Searches the whole file, not just the scope, for the name followed by exactly " = ", and
        // accepts it if that statement calls `Localization()`.
        for (std::size_t at = f.code.find(declared); at != std::string::npos;
             at = f.code.find(declared, at + 1)) {
            const std::size_t line = f.code.find(';', at);
            if (f.code.substr(at, line - at).find("Localization()") != std::string::npos) return true;
        }
        return false;
    }

    bool Applies(const Sink& sink, int file, int argc) const {
        if (sink.base) {
            // A built-in sink has only a lower bound, since its full parameter list is not known
            // here.
            return argc >= std::max(ArgumentsNeeded(sink.table), ArgumentsNeeded(sink.entry));
        }
        // With three parameters of which one has a default, two or three arguments fit; another
        // count means a different overload.
        if (argc > sink.params || argc < sink.params - sink.defaults) return false;
        if (sink.file == file) return true;
        // A helper of the same name elsewhere is another helper: each applies in its own file only.
        return std::count_if(sinks_.begin(), sinks_.end(), [&](const Sink& other) {
                   return !other.base && other.name == sink.name && other.file != sink.file;
               }) == 0;
    }

    // How many arguments a call needs for the parameters the texts name (negative: from the end).
    static int ArgumentsNeeded(const Choices& choices) {
        int need = 0;
        // Index 1 needs two arguments, and so does index -2.
        for (const auto& t : choices)
            for (const auto& p : t)
                if (p.param) need = std::max(need, p.index < 0 ? -p.index : p.index + 1);
        return need;
    }

    // Finds calls by name alone. A helper's own definition matches too, but a parameter such as
    // `const std::string& entry` is no expression Eval can read, so it drops out.
    void Calls(const Sink& sink, int fi) {
        const Parsed& f = files_[fi];
        const std::string& c = f.code;
        const int n = static_cast<int>(c.size());
        for (std::size_t at = c.find(sink.name); at != std::string::npos; at = c.find(sink.name, at + 1)) {
            const int start = static_cast<int>(at);
            int i = start + static_cast<int>(sink.name.size());
            // The name must be a whole word, or "Get" would match inside "GetUser".
            if ((start > 0 && IsIdent(c[start - 1])) || (i < n && IsIdent(c[i]))) continue;
            i = SkipSpaces(c, i, n);
            // Steps over explicit template arguments between the name and the parenthesis.
            // Stopping at ';' or '{' keeps a plain comparison from running on into later code.
            if (i < n && c[i] == '<') {
                int depth = 0;
                for (; i < n && c[i] != ';' && c[i] != '{'; ++i) {
                    if (c[i] == '<') ++depth;
                    if (c[i] == '>' && --depth == 0) break;
                }
                if (i >= n || c[i] != '>') continue;
                i = SkipSpaces(c, i + 1, n);
            }
            if (i >= n || c[i] != '(' || f.match[i] < 0) continue;
            if (sink.localizationMember && !OnLocalization(f, start)) continue;
            const auto args = SplitArgs(f, i + 1, f.match[i]);
            const int argc = static_cast<int>(args.size());
            if (!Applies(sink, fi, argc)) continue;
            const Context ctx{fi, start, 0};
            auto table = Substitute(sink.table, args, ctx);
            auto entry = Substitute(sink.entry, args, ctx);
            if (!table || !entry) continue;
            Record(*table, *entry, ctx);
        }
    }

    struct Context {
        int file;
        // Where the expression is used: it decides which functions enclose it and which
        // assignments come before it.
        int pos;
        // Grows by one with each variable or constant followed; Eval gives up above 10.
        int depth;
    };

    // Replaces the sink's parameters by the caller's arguments, evaluated where the call stands,
    // so the result may hold parameters of the calling function. An entry "title_" + parameter 0,
    // called with `c ? "a" : "b"`, gives title_a and title_b.
    std::optional<Choices> Substitute(const Choices& pattern, const std::vector<std::pair<int, int>>& args,
                                      const Context& ctx) {
        Choices out;
        for (const Template& t : pattern) {
            Choices partial{Template{}};
            for (const Piece& piece : t) {
                if (!piece.param) {
                    partial = Join(partial, {Template{piece}});
                    continue;
                }
                const int index = piece.index < 0 ? static_cast<int>(args.size()) + piece.index : piece.index;
                // An argument the caller left to its default value has no text at the call, so the
                // call is passed over.
                if (index < 0 || index >= static_cast<int>(args.size())) return std::nullopt;
                auto value = Eval(args[index].first, args[index].second, ctx);
                if (!value) return std::nullopt;
                partial = Join(partial, *value);
            }
            out.insert(out.end(), partial.begin(), partial.end());
        }
        return out;
    }

    void Record(const Choices& table, const Choices& entry, const Context& ctx) {
        const bool concrete = std::all_of(table.begin(), table.end(), Concrete) &&
                              std::all_of(entry.begin(), entry.end(), Concrete);
        if (concrete) {
            // Every table is paired with every entry, as nothing here links a choice in one
            // argument to a choice in the other.
            for (const auto& t : table)
                for (const auto& e : entry) {
                    const std::string tableName = Joined(t), entryName = Joined(e);
                    if (!tableName.empty() && !entryName.empty())
                        uses_.insert({{tableName, entryName}, files_[ctx.file].path});
                }
            return;
        }
        // The texts come (in part) from the parameters of the function around the call: calls of
        // that function bind them.
        for (const Function& fn : Enclosing(files_[ctx.file], ctx.pos)) {
            // Resolve never returns a lambda's parameter, so the ones left in the templates belong
            // to the nearest named function.
            if (fn.lambda) continue;
            Sink helper{fn.name,    table, entry, false, false, ctx.file, static_cast<int>(fn.params.size()),
                        fn.defaults};
            // Without this check each round would add the same helper again, and Run would not see
            // the list settle.
            const bool known = std::any_of(sinks_.begin(), sinks_.end(), [&](const Sink& s) {
                return !s.base && s.name == helper.name && s.file == helper.file && s.table == helper.table &&
                       s.entry == helper.entry;
            });
            if (!known) sinks_.push_back(std::move(helper));
            return;
        }
    }

    static std::string Trimmed(const std::string& text) {
        const auto b = text.find_first_not_of(" \t\r\n");
        if (b == std::string::npos) return {};
        return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
    }

    // Lists every text that the expression in [b, e) may give. The order of the tests follows
    // precedence: the conditional binds more loosely than '+', so `c ? "a" : "b" + x` must be
    // split at '?' and ':' before the '+' is looked at.
    std::optional<Choices> Eval(int b, int e, const Context& ctx) {
        // Ends the pursuit of names that are defined through each other.
        if (ctx.depth > 10) return std::nullopt;
        const Parsed& f = files_[ctx.file];
        const std::string& c = f.code;
        b = SkipSpaces(c, b, e);
        while (e > b && std::isspace(static_cast<unsigned char>(c[e - 1]))) --e;
        if (b >= e) return std::nullopt;
        // Comparing with the partner keeps `(a) + (b)` whole: its first parenthesis closes before
        // the end.
        if (c[b] == '(' && f.match[b] == e - 1) return Eval(b + 1, e - 1, ctx);

        // cond ? a : b
        int depth = 0, question = -1;
        for (int i = b; i < e; ++i) {
            const char ch = c[i];
            if (ch == '(' || ch == '[' || ch == '{') ++depth;
            if (ch == ')' || ch == ']' || ch == '}') --depth;
            if (depth == 0 && ch == '?') {
                question = i;
                break;
            }
        }
        if (question >= 0) {
            // Counts inner conditionals to find the ':' that belongs to the first '?'. In `a ? b ?
            // "x" : "y" : "z"` the first colon lowers the count from 1 to 0, and the second is the
            // one that splits.
            int nested = 0;
            depth = 0;
            for (int i = question + 1; i < e; ++i) {
                const char ch = c[i];
                if (ch == '(' || ch == '[' || ch == '{') ++depth;
                if (ch == ')' || ch == ']' || ch == '}') --depth;
                if (depth != 0) continue;
                if (ch == '?') ++nested;
                const bool scope = (i + 1 < e && c[i + 1] == ':') || c[i - 1] == ':';
                if (ch == ':' && !scope && nested-- == 0) {
                    auto first = Eval(question + 1, i, ctx);
                    auto second = Eval(i + 1, e, ctx);
                    // One unreadable branch spoils the whole choice, so a partial list is never
                    // returned.
                    if (!first || !second) return std::nullopt;
                    first->insert(first->end(), second->begin(), second->end());
                    return first;
                }
            }
            return std::nullopt;
        }

        // a + b
        std::vector<std::pair<int, int>> parts;
        depth = 0;
        int start = b;
        for (int i = b; i < e; ++i) {
            const char ch = c[i];
            if (ch == '(' || ch == '[' || ch == '{') ++depth;
            if (ch == ')' || ch == ']' || ch == '}') --depth;
            // Only a joining '+' splits; both characters of `++` and the one in `+=` are left out.
            if (depth == 0 && ch == '+' && c[i + 1] != '+' && c[i + 1] != '=' && c[i - 1] != '+') {
                parts.emplace_back(start, i);
                start = i + 1;
            }
        }
        if (!parts.empty()) {
            parts.emplace_back(start, e);
            Choices joined{Template{}};
            for (const auto& [pb, pe] : parts) {
                auto value = Eval(pb, pe, ctx);
                if (!value) return std::nullopt;
                joined = Join(joined, *value);
            }
            return joined;
        }

        if (c[b] == '"') {
            // The first quote after the opening one must end the expression; adjacent literals
            // such as "a" "b" are therefore not read.
            if (c.find('"', b + 1) != static_cast<std::size_t>(e - 1)) return std::nullopt;
            std::string text;
            for (int i = b + 1; i < e - 1; ++i) {
                if (f.src[i] == '\\' && i + 1 < e - 1) ++i;
                text += f.src[i];
            }
            return Choices{Template{Piece{false, text, 0}}};
        }
        const std::string expr = c.substr(b, e - b);
        for (const std::string wrap : {"std::string(", "std::string_view("}) {
            if (expr.rfind(wrap, 0) == 0 && c[e - 1] == ')') {
                const int open = b + static_cast<int>(wrap.size()) - 1;
                // The parenthesis must close at the very end, so `std::string(a).substr(b)` is not
                // mistaken for a plain conversion.
                if (f.match[open] == e - 1) return Eval(open + 1, e - 1, ctx);
            }
        }
        const bool identifier =
            std::all_of(expr.begin(), expr.end(), [](char ch) { return IsIdent(ch) || ch == ':'; });
        // What is left with other characters in it, such as a call or a member access, has no text
        // that can be followed.
        if (!identifier) return std::nullopt;
        return Resolve(expr, ctx);
    }

    // The statement's value after "name =", for declarations and assignments at `at`.
    std::optional<std::pair<int, int>> ValueAfter(const Parsed& f, std::size_t at,
                                                  const std::string& bare) const {
        const std::string& c = f.code;
        // Rejects a match inside a longer name and members reached through `.`, `->` or `::`,
        // which are different variables from the bare name.
        if (at > 0 && (IsIdent(c[at - 1]) || c[at - 1] == '.' || c[at - 1] == '>' || c[at - 1] == ':'))
            return std::nullopt;
        int i = SkipSpaces(c, static_cast<int>(at + bare.size()), static_cast<int>(c.size()));
        if (i >= static_cast<int>(c.size()) || c[i] != '=' || c[i + 1] == '=') return std::nullopt;
        int depth = 0;
        for (int k = i + 1; k < static_cast<int>(c.size()); ++k) {
            const char ch = c[k];
            if (ch == '(' || ch == '[' || ch == '{') ++depth;
            if (ch == ')' || ch == ']' || ch == '}') {
                // A closing bracket that was not opened within the value ends it, as for a
                // variable declared in an `if` condition.
                if (depth == 0) return std::pair{i + 1, k};
                --depth;
            }
            if (depth == 0 && (ch == ';' || ch == ',')) return std::pair{i + 1, k};
        }
        return std::nullopt;
    }

    // Takes the text from the previous ';', '{' or '}' up to the name and looks for "const" in it,
    // which `constexpr` contains as well.
    static bool DeclaredConstant(const Parsed& f, std::size_t at) {
        const std::size_t begin = f.code.find_last_of(";{}", at);
        const std::string head = f.code.substr(begin == std::string::npos ? 0 : begin, at - begin);
        return head.find("const") != std::string::npos;
    }

    // Returns the first constant of this name in the range whose value can be read; declarations
    // that cannot be read are passed over and the search goes on.
    std::optional<Choices> Constant(int fi, const std::string& bare, int depth, std::size_t from = 0,
                                    std::size_t to = std::string::npos) {
        const Parsed& f = files_[fi];
        for (std::size_t at = f.code.find(bare, from); at != std::string::npos && at < to;
             at = f.code.find(bare, at + 1)) {
            const auto value = ValueAfter(f, at, bare);
            if (!value || !DeclaredConstant(f, at)) continue;
            auto result = Eval(value->first, value->second, {fi, static_cast<int>(at), depth + 1});
            // A const local may be built from its function's parameters. Those indexes mean
            // nothing to other code, so only finished texts are accepted.
            if (result && std::all_of(result->begin(), result->end(), Concrete)) return result;
        }
        return std::nullopt;
    }

    // Splits `lp::Keys::kTitle` into the bare name kTitle and its nearest qualifier Keys.
    // Parameters and locals are tried only for an unqualified name, and they come first because
    // they hide constants of the same name.
    std::optional<Choices> Resolve(const std::string& name, const Context& ctx) {
        const std::size_t colons = name.rfind("::");
        const std::string bare = colons == std::string::npos ? name : name.substr(colons + 2);
        std::string qualifier;
        if (colons != std::string::npos) {
            qualifier = name.substr(0, colons);
            if (const auto prev = qualifier.rfind("::"); prev != std::string::npos)
                qualifier = qualifier.substr(prev + 2);
        }
        const Parsed& f = files_[ctx.file];
        if (qualifier.empty()) {
            for (const Function& fn : Enclosing(f, ctx.pos)) {
                const auto param = std::find(fn.params.begin(), fn.params.end(), bare);
                if (param != fn.params.end()) {
                    // The callers of a lambda are not followed, so its parameter has no known
                    // text. Searching further out would find a different variable that it hides.
                    if (fn.lambda) return std::nullopt;
                    return Choices{Param(static_cast<int>(param - fn.params.begin()))};
                }
                // The last assignment before the use, in this body.
                std::optional<std::pair<int, int>> last;
                int lastAt = 0;
                // Order in the text decides, not control flow: the assignment written last before
                // the use wins.
                for (std::size_t at = f.code.find(bare, fn.bodyBegin);
                     at != std::string::npos && static_cast<int>(at) < ctx.pos;
                     at = f.code.find(bare, at + 1)) {
                    if (auto value = ValueAfter(f, at, bare)) {
                        last = value;
                        lastAt = static_cast<int>(at);
                    }
                }
                // Evaluated at the assignment's own position, so in `name = name + "_x"` the inner
                // name finds only earlier assignments and not this one again.
                if (last) return Eval(last->first, last->second, {ctx.file, lastAt, ctx.depth + 1});
                // A lambda's body can use locals of the function around it, so the search moves
                // outwards and stops after the first named function.
                if (!fn.lambda) break;
            }
        }
        // Constants: the qualifier's class or file, this file and its header, then anywhere if unique.
        if (!qualifier.empty()) {
            for (int fi = 0; fi < static_cast<int>(files_.size()); ++fi) {
                for (const auto& [from, to] : ClassBodies(files_[fi], qualifier)) {
                    if (auto value = Constant(fi, bare, ctx.depth, from, to)) return value;
                }
            }
        }
        // The order here is the order of preference: files named after the qualifier, the file of
        // the use, then other files with the same stem. The first readable constant wins.
        std::vector<int> near;
        for (int fi = 0; fi < static_cast<int>(files_.size()); ++fi) {
            if (!qualifier.empty() && files_[fi].stem == qualifier) near.push_back(fi);
        }
        near.push_back(ctx.file);
        for (int fi = 0; fi < static_cast<int>(files_.size()); ++fi) {
            if (fi != ctx.file && files_[fi].stem == f.stem) near.push_back(fi);
        }
        for (int fi : near) {
            if (auto value = Constant(fi, bare, ctx.depth)) return value;
        }
        std::optional<Choices> found;
        for (int fi = 0; fi < static_cast<int>(files_.size()); ++fi) {
            auto value = Constant(fi, bare, ctx.depth);
            if (!value) continue;
            // Two files that give the name different values leave no way to choose, while equal
            // values do no harm.
            if (found && *found != *value) return std::nullopt;
            found = value;
        }
        return found;
    }

    // The bodies of `class name` and `struct name` in the file.
    static std::vector<std::pair<std::size_t, std::size_t>> ClassBodies(const Parsed& f,
                                                                        const std::string& name) {
        std::vector<std::pair<std::size_t, std::size_t>> out;
        for (const char* keyword : {"class ", "struct "}) {
            const std::string head = keyword + name;
            for (std::size_t at = f.code.find(head); at != std::string::npos;
                 at = f.code.find(head, at + 1)) {
                const std::size_t after = at + head.size();
                // The name must end here, so that `class Foo` does not match `class FooBar`.
                if ((at > 0 && IsIdent(f.code[at - 1])) || (after < f.code.size() && IsIdent(f.code[after])))
                    continue;
                // Whichever comes first tells a definition from a forward declaration; a list of
                // base classes in between is stepped over.
                const std::size_t brace = f.code.find_first_of("{;", after);
                if (brace == std::string::npos || f.code[brace] != '{' || f.match[brace] < 0) continue;
                out.emplace_back(brace, static_cast<std::size_t>(f.match[brace]));
            }
        }
        return out;
    }

    // Filled by the constructor and not resized afterwards, so indexes and references into it stay
    // valid during the nested evaluation.
    std::vector<Parsed> files_;
    // Grows while calls are being read, as Record adds the helpers it finds.
    std::vector<Sink> sinks_;
    // The path is part of the element: an entry bound twice in one file appears once, but bound in
    // two files it appears twice.
    std::set<std::pair<StringUseScanner::Use, std::string>> uses_;
};

}  // namespace

std::vector<StringUseScanner::File> StringUseScanner::ReadSources(const std::filesystem::path& root,
                                                                  const std::vector<std::string>& folders) {
    std::vector<File> files;
    for (const std::string& folder : folders) {
        // A missing folder is skipped, because the directory iterator would throw on it.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            files.push_back({std::filesystem::relative(entry.path(), root).string(), text.str()});
        }
    }
    // Directory iteration has no fixed order. Sorting makes file indexes, and with them the choice
    // among constants of the same name, the same in every run.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });
    return files;
}

// Each call builds its own Scanner, so nothing learnt from one set of files carries over to the
// next.
std::set<std::pair<StringUseScanner::Use, std::string>> StringUseScanner::Scan(
    const std::vector<File>& files) {
    return Scanner(files).Run();
}

}  // namespace lptest
