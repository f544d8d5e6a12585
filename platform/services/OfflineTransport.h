#pragma once
// A transport with no network: every request fails with ConnectionError. The default until a
// program sets its own.

#include "platform/services/Http.h"

namespace lp {

class OfflineTransport : public IHttpTransport {
 public:
    void Post(const std::string& url, const Form& form, HttpCallback done) override;
};

}  // namespace lp
