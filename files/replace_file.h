// Replacing a file whole or not at all, under a temporary name that is unmistakably ours.
#pragma once

#include <string>
#include <string_view>

namespace tumbix {

// What a temporary file of a save is named: the file's name, this, and six letters or digits.
inline constexpr std::string_view kSaveMark = ".tumbix-save-";

// Writes bytes to a new file beside path (path + kSaveMark + six characters, created
// exclusively, never through a link), checks that every byte reached it, syncs it and moves it
// over path. On any failure (a full disk, no permission) the temporary file is removed, path
// is left as it was, *why (when given) says what went wrong, and the result is false. The new
// file keeps the permissions of the one it replaces (else 0666 less the umask). With
// followLink, a link at path is replaced by the file it points to being replaced (the link
// stays); without, the link itself is replaced, so nothing is ever written through it.
bool ReplaceFile(const std::string& path, std::string_view bytes, bool followLink,
                 std::string* why = nullptr);

// Whether a file name in the same folder is one of ReplaceFile's temporary files for the file
// named fileName.
bool IsSaveTemporaryOf(std::string_view name, std::string_view fileName);

}  // namespace tumbix
