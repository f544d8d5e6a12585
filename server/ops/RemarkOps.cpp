// "createUserRemark": the players' letters to the developers, kept as sent.
#include "server/GameServer.h"
#include "server/Players.h"

namespace {
// The limit counts bytes, not letters: 4000 bytes pass and 4001 are refused, so text in two-byte
// UTF-8 letters reaches it after 2000 of them.
constexpr std::size_t kMaxRemarkBytes = 4000;
}  // namespace

LPSERVER_FEATURE(Remarks) {
    using namespace lpserver;
    server.db().Migrate("remarks", {
                                       "CREATE TABLE remarks ("
                                       "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                       "  user_id INTEGER NOT NULL,"
                                       "  email TEXT NOT NULL,"
                                       "  remark TEXT NOT NULL,"
                                       "  created_at TEXT NOT NULL)",
                                   });

    server.RegisterOperation("createUserRemark", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        const std::string* remark = req.form.Find("remark");
        const std::string* email = req.form.Find("email");
        // Both null tests must stay in front, because the later conditions dereference the
        // pointers. An empty email is accepted while an empty remark is not, and a remark that is
        // too long is refused, not cut.
        if (!remark || !email || remark->empty() || remark->size() > kMaxRemarkBytes ||
            email->size() > kMaxEmailBytes)
            return Status(-1);
        // Nothing here looks for an equal earlier remark, so each accepted call adds its own row.
        req.db.Run("INSERT INTO remarks (user_id, email, remark, created_at) VALUES (?, ?, ?, ?)", *player,
                   *email, *remark, MomentText(req.server.Now()));
        return Status(1);
    });
}
