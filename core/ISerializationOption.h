#pragma once
// What a server request is encoded as: supplies the request's Content-Type header.

#include <string>

class ISerializationOption {
 public:
    virtual ~ISerializationOption() = default;
    virtual std::string ContentType() const = 0;
};
