// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The encodings a settings file may come in: UTF-8 (its byte order mark or
// none), or UTF-16 with its byte order mark, little- or big-endian, as
// older Notepad's "Unicode" and PowerShell 5's > write it. The settings are
// read as UTF-8 text and saved in the file's own encoding, so that a file
// never ends up in two.
#pragma once

#include <string>
#include <string_view>

namespace beluna {

enum class TextEncoding { Utf8, Utf16Le, Utf16Be };

// The encoding of `bytes`, told by their byte order mark, and their text as
// UTF-8 in `text` (UTF-8 bytes as they are, UTF-16 without its mark); false,
// with the reason in `problem`, for UTF-16 that is not whole (an odd count
// of bytes, half of a surrogate pair).
bool DecodeText(std::string_view bytes, TextEncoding& encoding, std::string& text,
                std::string& problem);

// The UTF-8 `text` as the bytes of a file in `encoding`, UTF-16 after its
// byte order mark; false, with the reason in `problem`, for text that is
// not UTF-8 throughout, which UTF-16 cannot say.
bool EncodeText(std::string_view text, TextEncoding encoding, std::string& bytes,
                std::string& problem);

}  // namespace beluna
