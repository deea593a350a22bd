/*
 * Orders UTF-8 text by ICU's root collation, with plain byte order as the fallback.
 */
#include "engine/core/culture_compare.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/stringpiece.h>

namespace engine {

int CultureCompare(std::string_view a, std::string_view b) {
    // Created on the first call and then reused. A failed creation leaves null for good, so all
    // later calls compare bytes too, which keeps the order consistent between them.
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(c) : nullptr;
    }();
    if (!collator) return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                               icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

}  // namespace engine
