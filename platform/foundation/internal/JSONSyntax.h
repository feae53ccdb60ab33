// The whole document's syntax, checked before a record reads any of it: the decoder's cursor only reads what
// a record asks for and steps over the rest by counting brackets, so a fault in a member that no record reads
// would otherwise pass unseen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation::json_detail {

struct SyntaxError {
  std::size_t offset; ///< in bytes from the start of the document, 0 first
  const char* what;   ///< "invalid number"
};

/// Checks that the document is exactly one JSON value. `wrapped` holds it inside one pair of brackets that the
/// caller added ("[" + document + "]", `length` bytes, padded past the end); `tokens` are the offsets in
/// `wrapped` of its tokens as the parser's first stage found them (every structural character and the start of
/// every other value), ended by `length`. `open` is scratch room for the brackets still open. Offsets in the
/// error count in the document, without the added bracket.
std::optional<SyntaxError> checkSyntax(const char* wrapped, std::size_t length, const std::uint32_t* tokens,
                                       std::string& open);

/// The first fault of the kinds the parser's first stage reports without saying where: bytes that are not
/// UTF-8, a control character inside a string, a string that is never closed.
std::optional<SyntaxError> findScanError(std::string_view document);

} // namespace foundation::json_detail
