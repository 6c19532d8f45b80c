// The errors the timer raises: a general one with a message, and running out of resources.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace tumbix {

class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

class EOutOfResources : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace tumbix
