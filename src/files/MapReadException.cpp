/*
 * Gets the text of a stored cause by throwing it again, since that is how a std::exception_ptr
 * shows what it holds.
 */
#include "files/MapReadException.h"

#include "ui/texts/Settings.h"

namespace zx {

const std::string MapReadException::MESSAGE_APPEND = "\n\nPlease email me about this!\n" ZUMBRIX_SUPPORT_EMAIL;

std::string MapReadException::InnerText() const {
    if (!inner_) return {};
    try {
        std::rethrow_exception(inner_);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace zx
