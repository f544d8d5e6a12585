#pragma once
// A transport whose every request fails inside the Post call itself, before it returns: the way a
// request ends when nothing can be sent at all. It counts the requests per "method".

#include <map>
#include <string>

#include "platform/services/Http.h"

namespace lptest {

class FailingAtOnceTransport : public lp::IHttpTransport {
 public:
    void Post(const std::string&, const lp::Form& form, lp::HttpCallback done) override {
        ++counts_[form.Get("method")];
        if (done) done(lp::HttpResponse{lp::HttpResult::ConnectionError, 0, {}});
    }
    int CountFor(const std::string& method) const {
        auto it = counts_.find(method);
        return it == counts_.end() ? 0 : it->second;
    }

 private:
    std::map<std::string, int> counts_;
};

}  // namespace lptest
