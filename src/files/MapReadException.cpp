#include "files/MapReadException.h"

namespace zx {

#ifndef ZUMBRIX_SUPPORT_ADDRESS
#define ZUMBRIX_SUPPORT_ADDRESS "support@zumbrix.app"
#endif

const std::string MapReadException::MESSAGE_APPEND = "\n\nPlease email me about this!\n" ZUMBRIX_SUPPORT_ADDRESS;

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
