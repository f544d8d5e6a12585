// The request methods of HttpClient, one per server operation: each builds the operation's form
// ("method" first, then its fields in order) and sends it strict or lenient.

#include "core/HttpClient.h"
#include "core/models/ApiVersionModel.h"

lp::Task<std::optional<ApiVersionModel>> HttpClient::GetApiVersionAsync() const {
    return PostAndConvert<ApiVersionModel>(lp::Form{{"method", "getAPIVersion"}}, true);
}
