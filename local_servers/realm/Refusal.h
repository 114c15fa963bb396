// How a handler says no: the request's transaction is rolled back and the reply carries the result code.
#pragma once

#include <stdexcept>

#include "protocol/Protocol.h"

namespace servers {

class Refusal : public std::runtime_error {
public:
    explicit Refusal(ResultCode result) : runtime_error(OneMessage::ResultCode_Name(result)), result(result) {}

    ResultCode result;
};

inline void Require(bool condition, ResultCode otherwise = OneMessage::RESULT_ERROR_INVALID) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace servers
