// The one error of world reading. Its message is a short fixed English text for the user; the
// lower-level error that caused it, if any, is kept for the log.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace zx {

class MapReadException : public std::runtime_error {
public:
    /// Two line breaks, a plea and the support address: what FullMessage adds.
    static const std::string MESSAGE_APPEND;

    MapReadException() : MapReadException("Error reading world file") {}
    explicit MapReadException(const std::string& message) : std::runtime_error(message) {}
    MapReadException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    std::string Message() const { return what(); }
    /// The message as the user sees it in a dialog.
    std::string FullMessage() const { return Message() + MESSAGE_APPEND; }
    /// The cause, or null.
    const std::exception_ptr& Inner() const { return inner_; }
    /// The cause's own text; empty without one.
    std::string InnerText() const;

private:
    std::exception_ptr inner_;
};

/// The bytes are no kind of world the app knows.
class InvalidMapFileException : public MapReadException {
public:
    InvalidMapFileException() : MapReadException("Not a recognized file format") {}
    explicit InvalidMapFileException(std::exception_ptr inner)
        : MapReadException("Not a recognized file format", std::move(inner)) {}
};

}  // namespace zx
