// A game record as a link to the browser edition: the whole record in the address's fragment,
// raw-deflated and written in base64url, so that it never reaches a server; and back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tumbix {

// What comes between the page's address and the record in a link.
inline constexpr std::string_view kRecordLinkMark = "#r=";
// Browsers, chats and mail carry addresses of this many characters safely; a longer link is
// refused and the record file is to be offered instead.
inline constexpr size_t kLargestRecordLink = size_t{32} << 10;

// The link that carries `record` to the page at `address` (any fragment of the address is
// left out): address#r=BASE64URL, the record raw-deflated, without padding. Nothing, with the
// reason in *why (when given), when the link would be longer than kLargestRecordLink.
std::optional<std::string> MakeRecordLink(std::string_view address, std::string_view record,
                                          std::string* why);

// Whether `text` is written as a link to a record rather than a file's name.
bool IsRecordLink(std::string_view text);

// The record a link carries, or nothing with the reason in *why (when given): no "#r=", a character
// base64url has not, data that does not inflate, or a record larger than any the program
// reads. The record is not checked here: the caller verifies it before it is replayed.
std::optional<std::string> RecordOfLink(std::string_view link, std::string* why);

// base64url without padding, as the fragment carries it; nothing for a text that no such
// encoding makes (a foreign character, padding, a stray last character or stray bits).
std::string EncodeBase64Url(std::string_view bytes);
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace tumbix
