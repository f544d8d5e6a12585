#pragma once
// The encoding of every game-server request: a form whose answers are JSON.

#include "core/ISerializationOption.h"

class JsonSerializationOption final : public ISerializationOption {
 public:
    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
};
